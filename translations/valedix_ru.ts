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
    <name>BrowserPreview</name>
    <message>
        <source>Cannot create folder &quot;%1&quot;. %2</source>
        <extracomment>%1 is the folder&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>Не удаётся создать папку «%1». %2</translation>
    </message>
    <message>
        <source>There is no cache folder to write the preview to</source>
        <extracomment>No full stop at the end: the error box adds it.</extracomment>
        <translation>Нет папки кэша, в которую можно записать предпросмотр</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. It is a link, and the preview is not written through links</source>
        <extracomment>%1 is the folder&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>Не удаётся создать папку «%1». Это ссылка, а предпросмотр не записывается через ссылки</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. It belongs to another user</source>
        <extracomment>%1 is the folder&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>Не удаётся создать папку «%1». Она принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>Не удаётся создать файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>Не удаётся записать файл «%1». %2</translation>
    </message>
    <message>
        <source>The desktop has no program to open &quot;%1&quot; with</source>
        <extracomment>%1 is the path of the page written for the browser. No full stop at the end: the error box adds it.</extracomment>
        <translation>В рабочей среде нет программы, которой можно открыть «%1»</translation>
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
    <name>PageFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>Не удаётся открыть файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a folder, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>Не удаётся открыть файл «%1». Это папка, а не обычный файл</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>Не удаётся открыть файл «%1». Это не обычный файл</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a named pipe, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>Не удаётся открыть файл «%1». Это именованный канал, а не обычный файл</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a device, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>Не удаётся открыть файл «%1». Это устройство, а не обычный файл</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a socket, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>Не удаётся открыть файл «%1». Это сокет, а не обычный файл</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than 256 MiB, too large for a page</source>
        <extracomment>%1 is the file&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>Файл «%1» больше 256 MiB — это слишком много для страницы</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>Не удаётся прочитать файл «%1». %2</translation>
    </message>
    <message>
        <source>The page names the encoding &quot;%1&quot;, which browsers refuse to decode: they show one replacement character (U+FFFD) instead of the page, and so does the body box.</source>
        <extracomment>%1 is the encoding&apos;s name as the page gives it, as hz-gb-2312.</extracomment>
        <translation>Страница указывает кодировку «%1», которую браузеры отказываются декодировать: вместо страницы они показывают один символ замены (U+FFFD), и в поле тела страницы будет то же самое.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty</source>
        <extracomment>%1 is the file&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>Файл «%1» пуст</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. The page is written in the %2 encoding, which this system cannot read</source>
        <extracomment>%1 is the file&apos;s path, %2 the encoding&apos;s name, as shift_jis. No full stop at the end: the error box adds it.</extracomment>
        <translation>Не удаётся прочитать файл «%1». Страница записана в кодировке %2, которую эта система не может прочитать</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not an HTML page</source>
        <extracomment>%1 is the file&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>Файл «%1» не является HTML-страницей</translation>
    </message>
    <message>
        <source>The page&apos;s &lt;title&gt; is never closed, so browsers read all the rest of the page as its title: the title box has it, and the body box is left empty.</source>
        <translation>Тег &lt;title&gt; страницы нигде не закрыт, поэтому браузеры считают заголовком всю остальную страницу: она попала в поле заголовка, а поле тела осталось пустым.</translation>
    </message>
    <message>
        <source>The page is a frameset: browsers show the pages its frames name instead of a body, so the body box has what follows its head.</source>
        <translation>Страница — это набор фреймов (frameset): вместо тела браузеры показывают страницы, указанные в её фреймах, поэтому в поле тела попало всё, что идёт после раздела head.</translation>
    </message>
    <message>
        <source>The page is too complex to read as a browser does (elements nested more than %1 deep), so its title and body were found by their tags alone.</source>
        <extracomment>%1 is the deepest nesting read, as 512.</extracomment>
        <translation>Страница слишком сложна, чтобы прочитать её так, как это делает браузер (вложенность элементов больше %1), поэтому заголовок и тело найдены только по тегам.</translation>
    </message>
    <message>
        <source>The page is too complex to read as a browser does (more than %1 MiB of memory to read), so its title and body were found by their tags alone.</source>
        <extracomment>%1 is the memory the reading may take, in MiB, as 20.</extracomment>
        <translation>Страница слишком сложна, чтобы прочитать её так, как это делает браузер (для чтения нужно больше %1 MiB памяти), поэтому заголовок и тело найдены только по тегам.</translation>
    </message>
    <message>
        <source>The page is too complex to read as a browser does (more than %1 seconds to read), so its title and body were found by their tags alone.</source>
        <extracomment>%1 is the time the reading may take, in seconds, as 0.4.</extracomment>
        <translation>Страница слишком сложна, чтобы прочитать её так, как это делает браузер (чтение заняло бы больше %1 секунды), поэтому заголовок и тело найдены только по тегам.</translation>
    </message>
</context>
<context>
    <name>PageWarning</name>
    <message>
        <source>The page leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Страница оставляет открытым элемент &lt;%1&gt;, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The page leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Страница оставляет открытым элемент &lt;%1&gt;, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The page leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Страница оставляет незавершённым тег &lt;%1&gt;, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The page leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Страница оставляет незавершённым тег &lt;%1&gt;, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The page leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>Страница оставляет открытым комментарий (&lt;!--), поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The page leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>Страница оставляет свою разметку незавершённой, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The page leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Страница оставляет открытым элемент &lt;%1&gt;, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The page leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Страница оставляет открытым элемент &lt;%1&gt;, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The page leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Страница оставляет незавершённым тег &lt;%1&gt;, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The page leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Страница оставляет незавершённым тег &lt;%1&gt;, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The page leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>Страница оставляет открытым комментарий (&lt;!--), поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The page leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>Страница оставляет свою разметку незавершённой, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The page holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>Страница содержит собственный элемент с id %1, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The page ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>Страница преждевременно завершает текст, в котором передаётся новая страница, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The page puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>Страница помещает в ExitDive собственный элемент, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The page closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>Страница закрывает элемент &lt;div&gt;, который она не открывала, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The page gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>Страница задаёт странице собственный onbeforeunload, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The page declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>Страница объявляет Content-Security-Policy, запрещающую встроенные скрипты, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The page declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>Страница объявляет Content-Security-Policy, запрещающую встроенные стили, поэтому блок на странице будет показан без своего оформления.</translation>
    </message>
    <message>
        <source>The page has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>Страница содержит скрипт, который использует %1, поэтому exit-попап может не работать.</translation>
    </message>
    <message>
        <source>The pop-up message leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Сообщение попапа оставляет открытым элемент &lt;%1&gt;, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The pop-up message leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Сообщение попапа оставляет открытым элемент &lt;%1&gt;, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The pop-up message leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Сообщение попапа оставляет незавершённым тег &lt;%1&gt;, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The pop-up message leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Сообщение попапа оставляет незавершённым тег &lt;%1&gt;, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The pop-up message leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>Сообщение попапа оставляет открытым комментарий (&lt;!--), поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The pop-up message leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>Сообщение попапа оставляет свою разметку незавершённой, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The pop-up message leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Сообщение попапа оставляет открытым элемент &lt;%1&gt;, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The pop-up message leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Сообщение попапа оставляет открытым элемент &lt;%1&gt;, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The pop-up message leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Сообщение попапа оставляет незавершённым тег &lt;%1&gt;, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The pop-up message leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Сообщение попапа оставляет незавершённым тег &lt;%1&gt;, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The pop-up message leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>Сообщение попапа оставляет открытым комментарий (&lt;!--), поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The pop-up message leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>Сообщение попапа оставляет свою разметку незавершённой, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The pop-up message holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>Сообщение попапа содержит собственный элемент с id %1, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The pop-up message ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>Сообщение попапа преждевременно завершает текст, в котором передаётся новая страница, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The pop-up message puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>Сообщение попапа помещает в ExitDive собственный элемент, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The pop-up message closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>Сообщение попапа закрывает элемент &lt;div&gt;, который оно не открывало, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The pop-up message gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>Сообщение попапа задаёт странице собственный onbeforeunload, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The pop-up message declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>Сообщение попапа объявляет Content-Security-Policy, запрещающую встроенные скрипты, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The pop-up message declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>Сообщение попапа объявляет Content-Security-Policy, запрещающую встроенные стили, поэтому блок на странице будет показан без своего оформления.</translation>
    </message>
    <message>
        <source>The pop-up message has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>Сообщение попапа содержит скрипт, который использует %1, поэтому exit-попап может не работать.</translation>
    </message>
    <message>
        <source>The sales page title leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Заголовок продающей страницы оставляет открытым элемент &lt;%1&gt;, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The sales page title leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Заголовок продающей страницы оставляет открытым элемент &lt;%1&gt;, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The sales page title leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Заголовок продающей страницы оставляет незавершённым тег &lt;%1&gt;, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The sales page title leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Заголовок продающей страницы оставляет незавершённым тег &lt;%1&gt;, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The sales page title leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>Заголовок продающей страницы оставляет открытым комментарий (&lt;!--), поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The sales page title leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>Заголовок продающей страницы оставляет свою разметку незавершённой, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The sales page title leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Заголовок продающей страницы оставляет открытым элемент &lt;%1&gt;, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The sales page title leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Заголовок продающей страницы оставляет открытым элемент &lt;%1&gt;, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The sales page title leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Заголовок продающей страницы оставляет незавершённым тег &lt;%1&gt;, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The sales page title leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Заголовок продающей страницы оставляет незавершённым тег &lt;%1&gt;, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The sales page title leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>Заголовок продающей страницы оставляет открытым комментарий (&lt;!--), поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The sales page title leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>Заголовок продающей страницы оставляет свою разметку незавершённой, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The sales page title holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>Заголовок продающей страницы содержит собственный элемент с id %1, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The sales page title ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>Заголовок продающей страницы преждевременно завершает текст, в котором передаётся новая страница, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The sales page title puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>Заголовок продающей страницы помещает в ExitDive собственный элемент, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The sales page title closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>Заголовок продающей страницы закрывает элемент &lt;div&gt;, который он не открывал, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The sales page title gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>Заголовок продающей страницы задаёт странице собственный onbeforeunload, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The sales page title declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>Заголовок продающей страницы объявляет Content-Security-Policy, запрещающую встроенные скрипты, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The sales page title declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>Заголовок продающей страницы объявляет Content-Security-Policy, запрещающую встроенные стили, поэтому блок на странице будет показан без своего оформления.</translation>
    </message>
    <message>
        <source>The sales page title has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>Заголовок продающей страницы содержит скрипт, который использует %1, поэтому exit-попап может не работать.</translation>
    </message>
    <message>
        <source>The sales page head leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Раздел head продающей страницы оставляет открытым элемент &lt;%1&gt;, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The sales page head leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Раздел head продающей страницы оставляет открытым элемент &lt;%1&gt;, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The sales page head leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Раздел head продающей страницы оставляет незавершённым тег &lt;%1&gt;, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The sales page head leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Раздел head продающей страницы оставляет незавершённым тег &lt;%1&gt;, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The sales page head leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>Раздел head продающей страницы оставляет открытым комментарий (&lt;!--), поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The sales page head leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>Раздел head продающей страницы оставляет свою разметку незавершённой, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The sales page head leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Раздел head продающей страницы оставляет открытым элемент &lt;%1&gt;, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The sales page head leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Раздел head продающей страницы оставляет открытым элемент &lt;%1&gt;, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The sales page head leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Раздел head продающей страницы оставляет незавершённым тег &lt;%1&gt;, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The sales page head leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Раздел head продающей страницы оставляет незавершённым тег &lt;%1&gt;, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The sales page head leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>Раздел head продающей страницы оставляет открытым комментарий (&lt;!--), поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The sales page head leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>Раздел head продающей страницы оставляет свою разметку незавершённой, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The sales page head holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>Раздел head продающей страницы содержит собственный элемент с id %1, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The sales page head ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>Раздел head продающей страницы преждевременно завершает текст, в котором передаётся новая страница, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The sales page head puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>Раздел head продающей страницы помещает в ExitDive собственный элемент, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The sales page head closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>Раздел head продающей страницы закрывает элемент &lt;div&gt;, который он не открывал, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The sales page head gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>Раздел head продающей страницы задаёт странице собственный onbeforeunload, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The sales page head declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>Раздел head продающей страницы объявляет Content-Security-Policy, запрещающую встроенные скрипты, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The sales page head declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>Раздел head продающей страницы объявляет Content-Security-Policy, запрещающую встроенные стили, поэтому блок на странице будет показан без своего оформления.</translation>
    </message>
    <message>
        <source>The sales page head has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>Раздел head продающей страницы содержит скрипт, который использует %1, поэтому exit-попап может не работать.</translation>
    </message>
    <message>
        <source>The sales page body leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Тело продающей страницы оставляет открытым элемент &lt;%1&gt;, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The sales page body leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Тело продающей страницы оставляет открытым элемент &lt;%1&gt;, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The sales page body leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Тело продающей страницы оставляет незавершённым тег &lt;%1&gt;, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The sales page body leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Тело продающей страницы оставляет незавершённым тег &lt;%1&gt;, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The sales page body leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>Тело продающей страницы оставляет открытым комментарий (&lt;!--), поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The sales page body leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>Тело продающей страницы оставляет свою разметку незавершённой, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The sales page body leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Тело продающей страницы оставляет открытым элемент &lt;%1&gt;, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The sales page body leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Тело продающей страницы оставляет открытым элемент &lt;%1&gt;, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The sales page body leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Тело продающей страницы оставляет незавершённым тег &lt;%1&gt;, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The sales page body leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Тело продающей страницы оставляет незавершённым тег &lt;%1&gt;, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The sales page body leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>Тело продающей страницы оставляет открытым комментарий (&lt;!--), поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The sales page body leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>Тело продающей страницы оставляет свою разметку незавершённой, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The sales page body holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>Тело продающей страницы содержит собственный элемент с id %1, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The sales page body ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>Тело продающей страницы преждевременно завершает текст, в котором передаётся новая страница, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The sales page body puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>Тело продающей страницы помещает в ExitDive собственный элемент, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The sales page body closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>Тело продающей страницы закрывает элемент &lt;div&gt;, который оно не открывало, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The sales page body gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>Тело продающей страницы задаёт странице собственный onbeforeunload, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The sales page body declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>Тело продающей страницы объявляет Content-Security-Policy, запрещающую встроенные скрипты, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The sales page body declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>Тело продающей страницы объявляет Content-Security-Policy, запрещающую встроенные стили, поэтому блок на странице будет показан без своего оформления.</translation>
    </message>
    <message>
        <source>The sales page body has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>Тело продающей страницы содержит скрипт, который использует %1, поэтому exit-попап может не работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Заголовок новой страницы оставляет открытым элемент &lt;%1&gt;, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Заголовок новой страницы оставляет открытым элемент &lt;%1&gt;, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Заголовок новой страницы оставляет незавершённым тег &lt;%1&gt;, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Заголовок новой страницы оставляет незавершённым тег &lt;%1&gt;, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>Заголовок новой страницы оставляет открытым комментарий (&lt;!--), поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>Заголовок новой страницы оставляет свою разметку незавершённой, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Заголовок новой страницы оставляет открытым элемент &lt;%1&gt;, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Заголовок новой страницы оставляет открытым элемент &lt;%1&gt;, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Заголовок новой страницы оставляет незавершённым тег &lt;%1&gt;, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Заголовок новой страницы оставляет незавершённым тег &lt;%1&gt;, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>Заголовок новой страницы оставляет открытым комментарий (&lt;!--), поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>Заголовок новой страницы оставляет свою разметку незавершённой, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s title holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>Заголовок новой страницы содержит собственный элемент с id %1, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s title ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>Заголовок новой страницы преждевременно завершает текст, в котором передаётся новая страница, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s title puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>Заголовок новой страницы помещает в ExitDive собственный элемент, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s title closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>Заголовок новой страницы закрывает элемент &lt;div&gt;, который он не открывал, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s title gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>Заголовок новой страницы задаёт странице собственный onbeforeunload, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s title declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>Заголовок новой страницы объявляет Content-Security-Policy, запрещающую встроенные скрипты, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s title declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>Заголовок новой страницы объявляет Content-Security-Policy, запрещающую встроенные стили, поэтому блок на странице будет показан без своего оформления.</translation>
    </message>
    <message>
        <source>The new page&apos;s title has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>Заголовок новой страницы содержит скрипт, который использует %1, поэтому exit-попап может не работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Тело новой страницы оставляет открытым элемент &lt;%1&gt;, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Тело новой страницы оставляет открытым элемент &lt;%1&gt;, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Тело новой страницы оставляет незавершённым тег &lt;%1&gt;, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Тело новой страницы оставляет незавершённым тег &lt;%1&gt;, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>Тело новой страницы оставляет открытым комментарий (&lt;!--), поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>Тело новой страницы оставляет свою разметку незавершённой, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Тело новой страницы оставляет открытым элемент &lt;%1&gt;, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Тело новой страницы оставляет открытым элемент &lt;%1&gt;, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Тело новой страницы оставляет незавершённым тег &lt;%1&gt;, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Тело новой страницы оставляет незавершённым тег &lt;%1&gt;, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>Тело новой страницы оставляет открытым комментарий (&lt;!--), поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>Тело новой страницы оставляет свою разметку незавершённой, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s body holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>Тело новой страницы содержит собственный элемент с id %1, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s body ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>Тело новой страницы преждевременно завершает текст, в котором передаётся новая страница, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s body puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>Тело новой страницы помещает в ExitDive собственный элемент, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s body closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>Тело новой страницы закрывает элемент &lt;div&gt;, который оно не открывало, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s body gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>Тело новой страницы задаёт странице собственный onbeforeunload, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s body declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>Тело новой страницы объявляет Content-Security-Policy, запрещающую встроенные скрипты, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>The new page&apos;s body declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>Тело новой страницы объявляет Content-Security-Policy, запрещающую встроенные стили, поэтому блок на странице будет показан без своего оформления.</translation>
    </message>
    <message>
        <source>The new page&apos;s body has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>Тело новой страницы содержит скрипт, который использует %1, поэтому exit-попап может не работать.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Ваша правка готовой страницы оставляет открытым элемент &lt;%1&gt;, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Ваша правка готовой страницы оставляет открытым элемент &lt;%1&gt;, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Ваша правка готовой страницы оставляет незавершённым тег &lt;%1&gt;, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Ваша правка готовой страницы оставляет незавершённым тег &lt;%1&gt;, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>Ваша правка готовой страницы оставляет открытым комментарий (&lt;!--), поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>Ваша правка готовой страницы оставляет свою разметку незавершённой, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Ваша правка готовой страницы оставляет открытым элемент &lt;%1&gt;, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Ваша правка готовой страницы оставляет открытым элемент &lt;%1&gt;, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Ваша правка готовой страницы оставляет незавершённым тег &lt;%1&gt;, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Ваша правка готовой страницы оставляет незавершённым тег &lt;%1&gt;, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>Ваша правка готовой страницы оставляет открытым комментарий (&lt;!--), поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>Ваша правка готовой страницы оставляет свою разметку незавершённой, поэтому блок на странице не будет работать.</translation>
    </message>
    <message>
        <source>Your edit of the finished page holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>Ваша правка готовой страницы содержит собственный элемент с id %1, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>Your edit of the finished page ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>Ваша правка готовой страницы преждевременно завершает текст, в котором передаётся новая страница, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>Your edit of the finished page puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>Ваша правка готовой страницы помещает в ExitDive собственный элемент, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>Your edit of the finished page closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>Ваша правка готовой страницы закрывает элемент &lt;div&gt;, который она не открывала, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>Your edit of the finished page gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>Ваша правка готовой страницы задаёт странице собственный onbeforeunload, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>Your edit of the finished page declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>Ваша правка готовой страницы объявляет Content-Security-Policy, запрещающую встроенные скрипты, поэтому exit-попап не будет работать.</translation>
    </message>
    <message>
        <source>Your edit of the finished page declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>Ваша правка готовой страницы объявляет Content-Security-Policy, запрещающую встроенные стили, поэтому блок на странице будет показан без своего оформления.</translation>
    </message>
    <message>
        <source>Your edit of the finished page has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>Ваша правка готовой страницы содержит скрипт, который использует %1, поэтому exit-попап может не работать.</translation>
    </message>
    <message>
        <source>Your edit of the finished page changes the exit pop-up&apos;s own code, so the exit pop-up may not work.</source>
        <translation>Ваша правка готовой страницы меняет собственный код exit-попапа, поэтому exit-попап может не работать.</translation>
    </message>
    <message>
        <source>The sales page head hides the page&apos;s charset label from browsers, so they may show its characters wrongly.</source>
        <translation>Раздел head продающей страницы скрывает от браузеров указание кодировки страницы, поэтому они могут показать её символы неправильно.</translation>
    </message>
    <message>
        <source>The page no longer holds the exit pop-up.</source>
        <translation>На странице больше нет exit-попапа.</translation>
    </message>
    <message>
        <source>The page is no longer built the way the exit pop-up needs, so it will not work.</source>
        <translation>Страница больше не устроена так, как нужно exit-попапу, поэтому он не будет работать.</translation>
    </message>
    <message>
        <source>The page is too complex to check (elements nested more than %1 deep), so whether the exit pop-up works was not checked.</source>
        <extracomment>%1 is the deepest nesting checked, as 512.</extracomment>
        <translation>Страница слишком сложна для проверки (вложенность элементов больше %1), поэтому работа exit-попапа не проверялась.</translation>
    </message>
    <message>
        <source>The page is too complex to check (more than %1 MiB of memory to read), so whether the exit pop-up works was not checked.</source>
        <extracomment>%1 is the memory the check may take, in MiB, as 20.</extracomment>
        <translation>Страница слишком сложна для проверки (для чтения нужно больше %1 MiB памяти), поэтому работа exit-попапа не проверялась.</translation>
    </message>
    <message>
        <source>The page is too complex to check (more than %1 seconds to read), so whether the exit pop-up works was not checked.</source>
        <extracomment>%1 is the time the check may take, in seconds, as 0.4.</extracomment>
        <translation>Страница слишком сложна для проверки (чтение заняло бы больше %1 секунды), поэтому работа exit-попапа не проверялась.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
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
    <name>SaveTextFile</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2. Its former contents are kept in &quot;%3&quot;, hidden</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop, and %3 the path of the hidden copy of the file&apos;s former contents. No full stop at the end: the error box adds it.</extracomment>
        <translation>Не удаётся записать файл «%1». %2. Его прежнее содержимое сохранено в скрытом файле «%3»</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>Не удаётся записать файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a folder, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>Не удаётся создать файл «%1». Это папка, а не обычный файл</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a named pipe, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>Не удаётся создать файл «%1». Это именованный канал, а не обычный файл</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a device, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>Не удаётся создать файл «%1». Это устройство, а не обычный файл</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a socket, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>Не удаётся создать файл «%1». Это сокет, а не обычный файл</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>Не удаётся создать файл «%1». Это не обычный файл</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>Не удаётся создать файл «%1». %2</translation>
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
    <message>
        <source>none: in the page&apos;s language (OK, Aceptar, ОК, 确定…)</source>
        <translation>нет: на языке страницы (OK, Aceptar, ОК, 确定…)</translation>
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
    <name>valedix::TInPageOptionsDialog</name>
    <message>
        <source>The link must be a web address that starts with http:// or https:// and has no spaces, such as https://www.example.com/offer.html. Leave it empty for a button that only closes the box.</source>
        <translation>Ссылка должна быть веб-адресом, который начинается с http:// или https:// и не содержит пробелов, например https://www.example.com/offer.html. Оставьте поле пустым, если кнопка должна только закрывать блок.</translation>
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
