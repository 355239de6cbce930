<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>BoxText</name>
    <message>
        <source>The text holds characters that Windows-1252 has no bytes for</source>
        <translation>В тексте есть символы, которых нет в Windows-1252</translation>
    </message>
</context>
<context>
    <name>ErrorDisplay</name>
    <message>
        <source>Unexpected error</source>
        <translation>Непредвиденная ошибка</translation>
    </message>
</context>
<context>
    <name>ReadPageFile</name>
    <message>
        <source>Reading %1...</source>
        <extracomment>%1 is the name of the page file being read.</extracomment>
        <translation>Чтение %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Open page file</source>
        <translation>Открыть файл страницы</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Brought to you by:</source>
        <translation>Разработчик:</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Все права защищены.</translation>
    </message>
    <message>
        <source>Copyright © 2026</source>
        <translation>Copyright © 2026</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Версия 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TInPageOptionsDialog</name>
    <message>
        <source>In-page box options</source>
        <translation>Настройки блока на странице</translation>
    </message>
    <message>
        <source>How &amp;often:</source>
        <translation>&amp;Частота:</translation>
    </message>
    <message>
        <source>Every page view</source>
        <translation>При каждом просмотре страницы</translation>
    </message>
    <message>
        <source>Once per visit</source>
        <translation>Один раз за визит</translation>
    </message>
    <message>
        <source>Once every few days</source>
        <translation>Раз в несколько дней</translation>
    </message>
    <message>
        <source>&amp;Days between:</source>
        <translation>&amp;Интервал:</translation>
    </message>
    <message>
        <source> days</source>
        <translation> дн.</translation>
    </message>
    <message>
        <source>&amp;Top edge:</source>
        <translation>Верхний &amp;край:</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>&amp;Grace period:</source>
        <translation>&amp;Период ожидания:</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>&amp;Delay:</source>
        <translation>&amp;Задержка:</translation>
    </message>
    <message>
        <source>Touch screens: a quick &amp;flick back up toward the top</source>
        <translation>Сенсорные экраны: быстрый свайп &amp;вверх</translation>
    </message>
    <message>
        <source>Touch screens: the first &amp;Back shows the box instead of leaving</source>
        <translation>Сенсорные экраны: первое «&amp;Назад» показывает блок, а не уводит со страницы</translation>
    </message>
    <message>
        <source>Button &amp;caption:</source>
        <translation>&amp;Текст кнопки:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Button &amp;link:</source>
        <translation>&amp;Ссылка кнопки:</translation>
    </message>
    <message>
        <source>none: the button closes the box</source>
        <translation>нет: кнопка закрывает блок</translation>
    </message>
    <message>
        <source>Tell the page&apos;s own analytics (&amp;events valedix:shown and valedix:closed)</source>
        <translation>Сообщать &amp;аналитике страницы (события valedix:shown и valedix:closed)</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Valedix Pro upgrade offer</source>
        <translation>Предложение перейти на Valedix Pro</translation>
    </message>
    <message>
        <source>Enter the text here that you wish to show in the initial popup box. This is text only so there is no formatting except line brakes</source>
        <translation>Введите здесь текст, который появится в первом попапе. Это только текст, без форматирования, кроме переносов строк</translation>
    </message>
    <message>
        <source>Pop-up message</source>
        <translation>Сообщение попапа</translation>
    </message>
    <message>
        <source>Also show this message inside the page when a visitor is about to leave</source>
        <translation>Показывать сообщение и на странице, когда посетитель уходит</translation>
    </message>
    <message>
        <source>In-page box options...</source>
        <translation>Настройки блока...</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Назад</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Инструкция</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Pro-версия</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>TStep2</name>
    <message>
        <source>Copy and paste the title of your main HTML sales page from between the &lt;title&gt; and &lt;/title&gt; tags here:</source>
        <translation>Скопируйте сюда заголовок основной продающей HTML-страницы — текст между тегами &lt;title&gt; и &lt;/title&gt;:</translation>
    </message>
    <message>
        <source>Sales page title</source>
        <translation>Заголовок продающей страницы</translation>
    </message>
    <message>
        <source>Fills the sales page title, head and body from a saved HTML page</source>
        <translation>Заполняет заголовок, раздел head и тело продающей страницы из сохранённой HTML-страницы</translation>
    </message>
    <message>
        <source>Open page file...</source>
        <translation>Открыть файл...</translation>
    </message>
    <message>
        <source>Optional: paste everything before the body of your sales page here, from &lt;!DOCTYPE&gt; to the &lt;body&gt; tag, so that the page keeps its styles and settings:</source>
        <translation>Необязательно: вставьте сюда всё, что стоит перед телом продающей страницы, от &lt;!DOCTYPE&gt; до тега &lt;body&gt;, чтобы страница сохранила свои стили и настройки:</translation>
    </message>
    <message>
        <source>Sales page head</source>
        <translation>Раздел head продающей страницы</translation>
    </message>
</context>
<context>
    <name>TStep3</name>
    <message>
        <source>Copy and paste everything from between the &lt;body&gt; and &lt;/body&gt; tags of your main sales page. This can be any HTML you want just as you would with any other web page.</source>
        <translation>Скопируйте и вставьте всё, что находится между тегами &lt;body&gt; и &lt;/body&gt; вашей основной продающей страницы. Это может быть любой HTML-код, как на любой другой веб-странице.</translation>
    </message>
    <message>
        <source>Sales page body</source>
        <translation>Тело продающей страницы</translation>
    </message>
    <message>
        <source>Clear text box</source>
        <translation>Очистить поле</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Вставить из буфера</translation>
    </message>
</context>
<context>
    <name>TStep4</name>
    <message>
        <source>Please select one of the options below:</source>
        <translation>Выберите один из вариантов:</translation>
    </message>
    <message>
        <source>Place your new HTML page title here:</source>
        <translation>Введите здесь заголовок новой HTML-страницы:</translation>
    </message>
    <message>
        <source>Place your new HTML page body here:</source>
        <translation>Вставьте сюда тело новой HTML-страницы:</translation>
    </message>
    <message>
        <source>Same page behind the pop-up</source>
        <translation>Та же страница за попапом</translation>
    </message>
    <message>
        <source>Select this option if you wish your same html page to remain behind the popup</source>
        <translation>Оставить за попапом ту же HTML-страницу</translation>
    </message>
    <message>
        <source>Select this if you wish to have new HTML load on the page behind your exit popup</source>
        <translation>Загрузить за exit-попапом новую HTML-страницу</translation>
    </message>
    <message>
        <source>New page title</source>
        <translation>Заголовок новой страницы</translation>
    </message>
    <message>
        <source>New page body</source>
        <translation>Тело новой страницы</translation>
    </message>
    <message>
        <source>Fills the new page title and body from a saved HTML page</source>
        <translation>Заполняет заголовок и тело новой страницы из сохранённой HTML-страницы</translation>
    </message>
    <message>
        <source>Open page file...</source>
        <translation>Открыть файл...</translation>
    </message>
</context>
<context>
    <name>TStep5</name>
    <message>
        <source>Use the &quot;Copy to Clipboard&quot; button to copy all code and then paste it into your favorite HTML editor. You can also use the &quot;Save to HTML File...&quot; button to simply save the entire page which you can then upload to your server.</source>
        <translation>Нажмите «Копировать в буфер», чтобы скопировать весь код, и вставьте его в свой любимый HTML-редактор. Или нажмите «Сохранить HTM-файл...», чтобы просто сохранить всю страницу и затем загрузить её на свой сервер.</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копировать в буфер</translation>
    </message>
    <message>
        <source>Finished page</source>
        <translation>Готовая страница</translation>
    </message>
    <message>
        <source>Save to HTM file...</source>
        <translation>Сохранить HTM-файл...</translation>
    </message>
    <message>
        <source>Shows the finished page in the web browser</source>
        <translation>Показывает готовую страницу в браузере</translation>
    </message>
    <message>
        <source>Preview in Browser</source>
        <translation>Просмотр в браузере</translation>
    </message>
</context>
<context>
    <name>valedix::TMainForm</name>
    <message>
        <source>HTML documents (*.htm *.html)</source>
        <translation>HTML-документы (*.htm *.html)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>the pop-up message</source>
        <translation>сообщение попапа</translation>
    </message>
    <message>
        <source>the in-page box&apos;s options</source>
        <translation>настройки блока на странице</translation>
    </message>
    <message>
        <source>the sales page body</source>
        <translation>тело продающей страницы</translation>
    </message>
    <message>
        <source>the page behind the pop-up</source>
        <translation>страница за попапом</translation>
    </message>
    <message>
        <source>&amp;Produce &gt;</source>
        <translation>&amp;Создать &gt;</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Далее &gt;</translation>
    </message>
    <message>
        <source>Step %1.</source>
        <extracomment>The caption on the tab of a step of the wizard; %1 is its number, 1 to 5.</extracomment>
        <translation>Шаг %1.</translation>
    </message>
    <message>
        <source>The title has characters that Western European (Windows-1252) lacks, so the whole page is saved as UTF-8.</source>
        <translation>В заголовке есть символы, которых нет в западноевропейской кодировке (Windows-1252), поэтому вся страница сохраняется в UTF-8.</translation>
    </message>
    <message>
        <source>The file is saved in Western European (Windows-1252), as the page says; the copy on the clipboard says UTF-8, as editors save what is pasted into them.</source>
        <translation>Файл сохраняется в западноевропейской кодировке (Windows-1252), как указано в коде страницы, а в копии в буфере обмена указана кодировка UTF-8: редакторы обычно сохраняют вставленный текст в UTF-8.</translation>
    </message>
    <message>
        <source>Open page file</source>
        <translation>Открыть файл страницы</translation>
    </message>
    <message>
        <source>This page was made with Valedix: its message, its sales page and the new page behind the pop-up are back in their boxes.</source>
        <translation>Эта страница сделана в Valedix: её сообщение, продающая страница и новая страница за попапом снова в своих полях.</translation>
    </message>
    <message>
        <source>This page was made with Valedix: its message, its sales page (the same page behind the pop-up) are back in their boxes.</source>
        <translation>Эта страница сделана в Valedix: её сообщение и продающая страница (та же страница за попапом) снова в своих полях.</translation>
    </message>
    <message>
        <source>It was changed by hand, and %1 could not be read back.</source>
        <extracomment>%1 lists what was lost, such as &quot;the pop-up message and the sales page body&quot;.</extracomment>
        <translation>Её изменяли вручную, и восстановить не удалось: %1.</translation>
    </message>
    <message>
        <source>You edited the finished page, and the boxes have changed since it was made. Make it again from the boxes, replacing your edits?</source>
        <translation>Вы правили готовую страницу, а поля с тех пор изменились. Создать её заново из полей, заменив ваши правки?</translation>
    </message>
    <message>
        <source>&amp;Replace my edits</source>
        <translation>&amp;Заменить правки</translation>
    </message>
    <message>
        <source>&amp;Keep my edits</source>
        <translation>&amp;Оставить правки</translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation>Начать заново</translation>
    </message>
    <message>
        <source>Your work from last time is back in the boxes. Clear them all and start with an empty page.</source>
        <translation>Ваша работа с прошлого раза снова в полях. Очистить все поля и начать с пустой страницы.</translation>
    </message>
    <message>
        <source>Cannot keep your work in &quot;%1&quot;.</source>
        <translation>Не удаётся сохранить вашу работу в «%1».</translation>
    </message>
    <message>
        <source>Clear every box and start again at step 1?</source>
        <translation>Очистить все поля и начать заново с шага 1?</translation>
    </message>
</context>
</TS>
