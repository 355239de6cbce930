; The installer's own words, in each of its languages (valedix.nsi): the desktop shortcut's entry
; on the components page and what the page says of each part, and the description that the
; shortcuts show as their tooltip, which is the menu entry's comment on Linux
; (packaging/linux/example.valedix.Valedix.desktop).

LangString DesktopSection ${LANG_ENGLISH} "Desktop shortcut"
LangString ProgramSectionText ${LANG_ENGLISH} "The program and the libraries it needs."
LangString DesktopSectionText ${LANG_ENGLISH} "A shortcut to ${NAME} on the desktop."
LangString ShortcutDescription ${LANG_ENGLISH} "Add an exit pop-up to your sales page, step by step"

LangString DesktopSection ${LANG_GERMAN} "Desktop-Verknüpfung"
LangString ProgramSectionText ${LANG_GERMAN} "Das Programm und die Bibliotheken, die es braucht."
LangString DesktopSectionText ${LANG_GERMAN} "Eine Verknüpfung zu ${NAME} auf dem Desktop."
LangString ShortcutDescription ${LANG_GERMAN} "Ergänzen Sie Ihre Verkaufsseite Schritt für Schritt um ein Exit-Popup"

LangString DesktopSection ${LANG_FRENCH} "Raccourci sur le bureau"
LangString ProgramSectionText ${LANG_FRENCH} "Le programme et les bibliothèques dont il a besoin."
LangString DesktopSectionText ${LANG_FRENCH} "Un raccourci vers ${NAME} sur le bureau."
LangString ShortcutDescription ${LANG_FRENCH} "Ajoutez pas à pas une pop-up de sortie à votre page de vente"

LangString DesktopSection ${LANG_SPANISH} "Acceso directo en el escritorio"
LangString ProgramSectionText ${LANG_SPANISH} "El programa y las bibliotecas que necesita."
LangString DesktopSectionText ${LANG_SPANISH} "Un acceso directo a ${NAME} en el escritorio."
LangString ShortcutDescription ${LANG_SPANISH} "Añade paso a paso un pop-up de salida a tu página de ventas"

LangString DesktopSection ${LANG_PORTUGUESEBR} "Atalho na área de trabalho"
LangString ProgramSectionText ${LANG_PORTUGUESEBR} "O programa e as bibliotecas de que ele precisa."
LangString DesktopSectionText ${LANG_PORTUGUESEBR} "Um atalho para o ${NAME} na área de trabalho."
LangString ShortcutDescription ${LANG_PORTUGUESEBR} "Adicione um pop-up de saída à sua página de vendas, passo a passo"

LangString DesktopSection ${LANG_ITALIAN} "Collegamento sul desktop"
LangString ProgramSectionText ${LANG_ITALIAN} "Il programma e le librerie di cui ha bisogno."
LangString DesktopSectionText ${LANG_ITALIAN} "Un collegamento a ${NAME} sul desktop."
LangString ShortcutDescription ${LANG_ITALIAN} "Aggiungi passo dopo passo un exit popup alla tua pagina di vendita"

LangString DesktopSection ${LANG_RUSSIAN} "Ярлык на рабочем столе"
LangString ProgramSectionText ${LANG_RUSSIAN} "Программа и нужные ей библиотеки."
LangString DesktopSectionText ${LANG_RUSSIAN} "Ярлык ${NAME} на рабочем столе."
LangString ShortcutDescription ${LANG_RUSSIAN} "Добавьте exit-попап на свою продающую страницу — шаг за шагом"

LangString DesktopSection ${LANG_SIMPCHINESE} "桌面快捷方式"
LangString ProgramSectionText ${LANG_SIMPCHINESE} "程序本身及其所需的库。"
LangString DesktopSectionText ${LANG_SIMPCHINESE} "在桌面上放一个 ${NAME} 快捷方式。"
LangString ShortcutDescription ${LANG_SIMPCHINESE} "一步步为您的销售页添加退出挽留弹窗"

LangString DesktopSection ${LANG_JAPANESE} "デスクトップのショートカット"
LangString ProgramSectionText ${LANG_JAPANESE} "プログラム本体と、その実行に必要なライブラリ。"
LangString DesktopSectionText ${LANG_JAPANESE} "デスクトップに ${NAME} のショートカットを作成します。"
LangString ShortcutDescription ${LANG_JAPANESE} "セールスページに離脱防止ポップアップを、ステップごとに追加"
