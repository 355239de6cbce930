<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BoxText</name>
    <message>
        <source>The text holds characters that Windows-1252 has no bytes for</source>
        <translation>Der Text enthält Zeichen, die es in Windows-1252 nicht gibt</translation>
    </message>
</context>
<context>
    <name>BrowserPreview</name>
    <message>
        <source>Cannot create folder &quot;%1&quot;. %2</source>
        <extracomment>%1 is the folder&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>Der Ordner „%1“ kann nicht erstellt werden. %2</translation>
    </message>
    <message>
        <source>There is no cache folder to write the preview to</source>
        <extracomment>No full stop at the end: the error box adds it.</extracomment>
        <translation>Es gibt keinen Cache-Ordner, in den die Vorschau geschrieben werden kann</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. It is a link, and the preview is not written through links</source>
        <extracomment>%1 is the folder&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>Der Ordner „%1“ kann nicht erstellt werden. Das ist ein Link, und die Vorschau wird nicht über Links geschrieben</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. It belongs to another user</source>
        <extracomment>%1 is the folder&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>Der Ordner „%1“ kann nicht erstellt werden. Er gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>Die Datei „%1“ kann nicht erstellt werden. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>Die Datei „%1“ kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>The desktop has no program to open &quot;%1&quot; with</source>
        <extracomment>%1 is the path of the page written for the browser. No full stop at the end: the error box adds it.</extracomment>
        <translation>Der Desktop hat kein Programm, mit dem sich „%1“ öffnen lässt</translation>
    </message>
</context>
<context>
    <name>ErrorDisplay</name>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
</context>
<context>
    <name>PageFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a folder, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. Das ist ein Ordner, keine normale Datei</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. Das ist keine normale Datei</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a named pipe, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. Das ist eine Named Pipe, keine normale Datei</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a device, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. Das ist ein Gerät, keine normale Datei</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a socket, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. Das ist ein Socket, keine normale Datei</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than 256 MiB, too large for a page</source>
        <extracomment>%1 is the file&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>Die Datei „%1“ ist größer als 256 MiB und damit zu groß für eine Seite</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>Die Datei „%1“ kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>The page names the encoding &quot;%1&quot;, which browsers refuse to decode: they show one replacement character (U+FFFD) instead of the page, and so does the body box.</source>
        <extracomment>%1 is the encoding&apos;s name as the page gives it, as hz-gb-2312.</extracomment>
        <translation>Die Seite gibt die Codierung „%1“ an, die Browser nicht decodieren; statt der Seite zeigen sie ein einziges Ersatzzeichen (U+FFFD), und das Body-Feld ebenso.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty</source>
        <extracomment>%1 is the file&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>Die Datei „%1“ ist leer</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. The page is written in the %2 encoding, which this system cannot read</source>
        <extracomment>%1 is the file&apos;s path, %2 the encoding&apos;s name, as shift_jis. No full stop at the end: the error box adds it.</extracomment>
        <translation>Die Datei „%1“ kann nicht gelesen werden. Die Seite ist in der Codierung %2 geschrieben, die dieses System nicht lesen kann</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not an HTML page</source>
        <extracomment>%1 is the file&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>Die Datei „%1“ ist keine HTML-Seite</translation>
    </message>
    <message>
        <source>The page&apos;s &lt;title&gt; is never closed, so browsers read all the rest of the page as its title: the title box has it, and the body box is left empty.</source>
        <translation>Das &lt;title&gt;-Element der Seite wird nie geschlossen, daher lesen Browser den ganzen Rest der Seite als Titel: Er steht jetzt im Titel-Feld, und das Body-Feld bleibt leer.</translation>
    </message>
    <message>
        <source>The page is a frameset: browsers show the pages its frames name instead of a body, so the body box has what follows its head.</source>
        <translation>Die Seite ist ein Frameset: Browser zeigen statt eines Body die Seiten, die ihre Frames angeben, daher enthält das Body-Feld, was auf ihren Head folgt.</translation>
    </message>
    <message>
        <source>The page is too complex to read as a browser does (elements nested more than %1 deep), so its title and body were found by their tags alone.</source>
        <extracomment>%1 is the deepest nesting read, as 512.</extracomment>
        <translation>Die Seite ist zu komplex, um sie wie ein Browser zu lesen (Elemente mehr als %1 Ebenen tief verschachtelt), daher wurden Titel und Body allein anhand ihrer Tags ermittelt.</translation>
    </message>
    <message>
        <source>The page is too complex to read as a browser does (more than %1 MiB of memory to read), so its title and body were found by their tags alone.</source>
        <extracomment>%1 is the memory the reading may take, in MiB, as 20.</extracomment>
        <translation>Die Seite ist zu komplex, um sie wie ein Browser zu lesen (das Lesen bräuchte mehr als %1 MiB Speicher), daher wurden Titel und Body allein anhand ihrer Tags ermittelt.</translation>
    </message>
    <message>
        <source>The page is too complex to read as a browser does (more than %1 seconds to read), so its title and body were found by their tags alone.</source>
        <extracomment>%1 is the time the reading may take, in seconds, as 0.4.</extracomment>
        <translation>Die Seite ist zu komplex, um sie wie ein Browser zu lesen (das Lesen bräuchte mehr als %1 Sekunden), daher wurden Titel und Body allein anhand ihrer Tags ermittelt.</translation>
    </message>
</context>
<context>
    <name>PageWarning</name>
    <message>
        <source>The page leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Die Seite enthält ein nicht geschlossenes &lt;%1&gt;-Element, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The page leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Die Seite enthält ein nicht geschlossenes &lt;%1&gt;-Element, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The page leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Die Seite enthält ein unvollständiges &lt;%1&gt;-Tag, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The page leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Die Seite enthält ein unvollständiges &lt;%1&gt;-Tag, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The page leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>Die Seite enthält einen nicht geschlossenen Kommentar (&lt;!--), daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The page leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>Die Seite enthält unvollständiges Markup, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The page leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Die Seite enthält ein nicht geschlossenes &lt;%1&gt;-Element, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The page leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Die Seite enthält ein nicht geschlossenes &lt;%1&gt;-Element, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The page leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Die Seite enthält ein unvollständiges &lt;%1&gt;-Tag, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The page leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Die Seite enthält ein unvollständiges &lt;%1&gt;-Tag, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The page leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>Die Seite enthält einen nicht geschlossenen Kommentar (&lt;!--), daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The page leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>Die Seite enthält unvollständiges Markup, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The page holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>Die Seite enthält ein eigenes Element mit der ID %1, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The page ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>Die Seite beendet vorzeitig den Text, der die neue Seite enthält, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The page puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>Die Seite fügt ein eigenes Element in ExitDive ein, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The page closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>Die Seite schließt ein &lt;div&gt;-Element, das sie nicht geöffnet hat, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The page gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>Die Seite hat ein eigenes onbeforeunload, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The page declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>Die Seite legt eine Content-Security-Policy fest, die Inline-Skripte verbietet, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The page declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>Die Seite legt eine Content-Security-Policy fest, die Inline-Styles verbietet, daher erscheint die Box ohne ihre eigene Gestaltung.</translation>
    </message>
    <message>
        <source>The page has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>Die Seite enthält ein Skript, das %1 verwendet, daher funktioniert das Exit-Pop-up möglicherweise nicht.</translation>
    </message>
    <message>
        <source>The pop-up message leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Die Pop-up-Nachricht enthält ein nicht geschlossenes &lt;%1&gt;-Element, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The pop-up message leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Die Pop-up-Nachricht enthält ein nicht geschlossenes &lt;%1&gt;-Element, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The pop-up message leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Die Pop-up-Nachricht enthält ein unvollständiges &lt;%1&gt;-Tag, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The pop-up message leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Die Pop-up-Nachricht enthält ein unvollständiges &lt;%1&gt;-Tag, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The pop-up message leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>Die Pop-up-Nachricht enthält einen nicht geschlossenen Kommentar (&lt;!--), daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The pop-up message leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>Die Pop-up-Nachricht enthält unvollständiges Markup, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The pop-up message leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Die Pop-up-Nachricht enthält ein nicht geschlossenes &lt;%1&gt;-Element, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The pop-up message leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Die Pop-up-Nachricht enthält ein nicht geschlossenes &lt;%1&gt;-Element, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The pop-up message leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Die Pop-up-Nachricht enthält ein unvollständiges &lt;%1&gt;-Tag, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The pop-up message leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Die Pop-up-Nachricht enthält ein unvollständiges &lt;%1&gt;-Tag, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The pop-up message leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>Die Pop-up-Nachricht enthält einen nicht geschlossenen Kommentar (&lt;!--), daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The pop-up message leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>Die Pop-up-Nachricht enthält unvollständiges Markup, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The pop-up message holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>Die Pop-up-Nachricht enthält ein eigenes Element mit der ID %1, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The pop-up message ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>Die Pop-up-Nachricht beendet vorzeitig den Text, der die neue Seite enthält, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The pop-up message puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>Die Pop-up-Nachricht fügt ein eigenes Element in ExitDive ein, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The pop-up message closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>Die Pop-up-Nachricht schließt ein &lt;div&gt;-Element, das sie nicht geöffnet hat, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The pop-up message gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>Die Pop-up-Nachricht gibt der Seite ein eigenes onbeforeunload, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The pop-up message declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>Die Pop-up-Nachricht legt eine Content-Security-Policy fest, die Inline-Skripte verbietet, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The pop-up message declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>Die Pop-up-Nachricht legt eine Content-Security-Policy fest, die Inline-Styles verbietet, daher erscheint die Box ohne ihre eigene Gestaltung.</translation>
    </message>
    <message>
        <source>The pop-up message has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>Die Pop-up-Nachricht enthält ein Skript, das %1 verwendet, daher funktioniert das Exit-Pop-up möglicherweise nicht.</translation>
    </message>
    <message>
        <source>The sales page title leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Der Titel der Verkaufsseite enthält ein nicht geschlossenes &lt;%1&gt;-Element, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The sales page title leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Der Titel der Verkaufsseite enthält ein nicht geschlossenes &lt;%1&gt;-Element, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The sales page title leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Der Titel der Verkaufsseite enthält ein unvollständiges &lt;%1&gt;-Tag, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The sales page title leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Der Titel der Verkaufsseite enthält ein unvollständiges &lt;%1&gt;-Tag, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The sales page title leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>Der Titel der Verkaufsseite enthält einen nicht geschlossenen Kommentar (&lt;!--), daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The sales page title leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>Der Titel der Verkaufsseite enthält unvollständiges Markup, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The sales page title leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Der Titel der Verkaufsseite enthält ein nicht geschlossenes &lt;%1&gt;-Element, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The sales page title leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Der Titel der Verkaufsseite enthält ein nicht geschlossenes &lt;%1&gt;-Element, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The sales page title leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Der Titel der Verkaufsseite enthält ein unvollständiges &lt;%1&gt;-Tag, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The sales page title leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Der Titel der Verkaufsseite enthält ein unvollständiges &lt;%1&gt;-Tag, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The sales page title leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>Der Titel der Verkaufsseite enthält einen nicht geschlossenen Kommentar (&lt;!--), daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The sales page title leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>Der Titel der Verkaufsseite enthält unvollständiges Markup, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The sales page title holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>Der Titel der Verkaufsseite enthält ein eigenes Element mit der ID %1, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The sales page title ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>Der Titel der Verkaufsseite beendet vorzeitig den Text, der die neue Seite enthält, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The sales page title puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>Der Titel der Verkaufsseite fügt ein eigenes Element in ExitDive ein, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The sales page title closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>Der Titel der Verkaufsseite schließt ein &lt;div&gt;-Element, das er nicht geöffnet hat, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The sales page title gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>Der Titel der Verkaufsseite gibt der Seite ein eigenes onbeforeunload, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The sales page title declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>Der Titel der Verkaufsseite legt eine Content-Security-Policy fest, die Inline-Skripte verbietet, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The sales page title declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>Der Titel der Verkaufsseite legt eine Content-Security-Policy fest, die Inline-Styles verbietet, daher erscheint die Box ohne ihre eigene Gestaltung.</translation>
    </message>
    <message>
        <source>The sales page title has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>Der Titel der Verkaufsseite enthält ein Skript, das %1 verwendet, daher funktioniert das Exit-Pop-up möglicherweise nicht.</translation>
    </message>
    <message>
        <source>The sales page head leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Der Head der Verkaufsseite enthält ein nicht geschlossenes &lt;%1&gt;-Element, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The sales page head leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Der Head der Verkaufsseite enthält ein nicht geschlossenes &lt;%1&gt;-Element, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The sales page head leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Der Head der Verkaufsseite enthält ein unvollständiges &lt;%1&gt;-Tag, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The sales page head leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Der Head der Verkaufsseite enthält ein unvollständiges &lt;%1&gt;-Tag, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The sales page head leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>Der Head der Verkaufsseite enthält einen nicht geschlossenen Kommentar (&lt;!--), daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The sales page head leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>Der Head der Verkaufsseite enthält unvollständiges Markup, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The sales page head leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Der Head der Verkaufsseite enthält ein nicht geschlossenes &lt;%1&gt;-Element, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The sales page head leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Der Head der Verkaufsseite enthält ein nicht geschlossenes &lt;%1&gt;-Element, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The sales page head leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Der Head der Verkaufsseite enthält ein unvollständiges &lt;%1&gt;-Tag, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The sales page head leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Der Head der Verkaufsseite enthält ein unvollständiges &lt;%1&gt;-Tag, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The sales page head leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>Der Head der Verkaufsseite enthält einen nicht geschlossenen Kommentar (&lt;!--), daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The sales page head leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>Der Head der Verkaufsseite enthält unvollständiges Markup, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The sales page head holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>Der Head der Verkaufsseite enthält ein eigenes Element mit der ID %1, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The sales page head ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>Der Head der Verkaufsseite beendet vorzeitig den Text, der die neue Seite enthält, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The sales page head puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>Der Head der Verkaufsseite fügt ein eigenes Element in ExitDive ein, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The sales page head closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>Der Head der Verkaufsseite schließt ein &lt;div&gt;-Element, das er nicht geöffnet hat, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The sales page head gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>Der Head der Verkaufsseite gibt der Seite ein eigenes onbeforeunload, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The sales page head declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>Der Head der Verkaufsseite legt eine Content-Security-Policy fest, die Inline-Skripte verbietet, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The sales page head declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>Der Head der Verkaufsseite legt eine Content-Security-Policy fest, die Inline-Styles verbietet, daher erscheint die Box ohne ihre eigene Gestaltung.</translation>
    </message>
    <message>
        <source>The sales page head has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>Der Head der Verkaufsseite enthält ein Skript, das %1 verwendet, daher funktioniert das Exit-Pop-up möglicherweise nicht.</translation>
    </message>
    <message>
        <source>The sales page body leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Der Body der Verkaufsseite enthält ein nicht geschlossenes &lt;%1&gt;-Element, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The sales page body leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Der Body der Verkaufsseite enthält ein nicht geschlossenes &lt;%1&gt;-Element, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The sales page body leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Der Body der Verkaufsseite enthält ein unvollständiges &lt;%1&gt;-Tag, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The sales page body leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Der Body der Verkaufsseite enthält ein unvollständiges &lt;%1&gt;-Tag, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The sales page body leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>Der Body der Verkaufsseite enthält einen nicht geschlossenen Kommentar (&lt;!--), daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The sales page body leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>Der Body der Verkaufsseite enthält unvollständiges Markup, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The sales page body leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Der Body der Verkaufsseite enthält ein nicht geschlossenes &lt;%1&gt;-Element, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The sales page body leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Der Body der Verkaufsseite enthält ein nicht geschlossenes &lt;%1&gt;-Element, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The sales page body leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Der Body der Verkaufsseite enthält ein unvollständiges &lt;%1&gt;-Tag, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The sales page body leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Der Body der Verkaufsseite enthält ein unvollständiges &lt;%1&gt;-Tag, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The sales page body leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>Der Body der Verkaufsseite enthält einen nicht geschlossenen Kommentar (&lt;!--), daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The sales page body leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>Der Body der Verkaufsseite enthält unvollständiges Markup, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The sales page body holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>Der Body der Verkaufsseite enthält ein eigenes Element mit der ID %1, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The sales page body ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>Der Body der Verkaufsseite beendet vorzeitig den Text, der die neue Seite enthält, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The sales page body puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>Der Body der Verkaufsseite fügt ein eigenes Element in ExitDive ein, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The sales page body closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>Der Body der Verkaufsseite schließt ein &lt;div&gt;-Element, das er nicht geöffnet hat, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The sales page body gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>Der Body der Verkaufsseite gibt der Seite ein eigenes onbeforeunload, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The sales page body declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>Der Body der Verkaufsseite legt eine Content-Security-Policy fest, die Inline-Skripte verbietet, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The sales page body declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>Der Body der Verkaufsseite legt eine Content-Security-Policy fest, die Inline-Styles verbietet, daher erscheint die Box ohne ihre eigene Gestaltung.</translation>
    </message>
    <message>
        <source>The sales page body has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>Der Body der Verkaufsseite enthält ein Skript, das %1 verwendet, daher funktioniert das Exit-Pop-up möglicherweise nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Der Titel der neuen Seite enthält ein nicht geschlossenes &lt;%1&gt;-Element, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Der Titel der neuen Seite enthält ein nicht geschlossenes &lt;%1&gt;-Element, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Der Titel der neuen Seite enthält ein unvollständiges &lt;%1&gt;-Tag, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Der Titel der neuen Seite enthält ein unvollständiges &lt;%1&gt;-Tag, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>Der Titel der neuen Seite enthält einen nicht geschlossenen Kommentar (&lt;!--), daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>Der Titel der neuen Seite enthält unvollständiges Markup, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Der Titel der neuen Seite enthält ein nicht geschlossenes &lt;%1&gt;-Element, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Der Titel der neuen Seite enthält ein nicht geschlossenes &lt;%1&gt;-Element, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Der Titel der neuen Seite enthält ein unvollständiges &lt;%1&gt;-Tag, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Der Titel der neuen Seite enthält ein unvollständiges &lt;%1&gt;-Tag, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>Der Titel der neuen Seite enthält einen nicht geschlossenen Kommentar (&lt;!--), daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>Der Titel der neuen Seite enthält unvollständiges Markup, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s title holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>Der Titel der neuen Seite enthält ein eigenes Element mit der ID %1, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s title ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>Der Titel der neuen Seite beendet vorzeitig den Text, der die neue Seite enthält, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s title puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>Der Titel der neuen Seite fügt ein eigenes Element in ExitDive ein, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s title closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>Der Titel der neuen Seite schließt ein &lt;div&gt;-Element, das er nicht geöffnet hat, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s title gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>Der Titel der neuen Seite gibt der Seite ein eigenes onbeforeunload, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s title declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>Der Titel der neuen Seite legt eine Content-Security-Policy fest, die Inline-Skripte verbietet, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s title declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>Der Titel der neuen Seite legt eine Content-Security-Policy fest, die Inline-Styles verbietet, daher erscheint die Box ohne ihre eigene Gestaltung.</translation>
    </message>
    <message>
        <source>The new page&apos;s title has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>Der Titel der neuen Seite enthält ein Skript, das %1 verwendet, daher funktioniert das Exit-Pop-up möglicherweise nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Der Body der neuen Seite enthält ein nicht geschlossenes &lt;%1&gt;-Element, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Der Body der neuen Seite enthält ein nicht geschlossenes &lt;%1&gt;-Element, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Der Body der neuen Seite enthält ein unvollständiges &lt;%1&gt;-Tag, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Der Body der neuen Seite enthält ein unvollständiges &lt;%1&gt;-Tag, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>Der Body der neuen Seite enthält einen nicht geschlossenen Kommentar (&lt;!--), daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>Der Body der neuen Seite enthält unvollständiges Markup, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Der Body der neuen Seite enthält ein nicht geschlossenes &lt;%1&gt;-Element, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Der Body der neuen Seite enthält ein nicht geschlossenes &lt;%1&gt;-Element, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Der Body der neuen Seite enthält ein unvollständiges &lt;%1&gt;-Tag, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Der Body der neuen Seite enthält ein unvollständiges &lt;%1&gt;-Tag, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>Der Body der neuen Seite enthält einen nicht geschlossenen Kommentar (&lt;!--), daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>Der Body der neuen Seite enthält unvollständiges Markup, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s body holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>Der Body der neuen Seite enthält ein eigenes Element mit der ID %1, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s body ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>Der Body der neuen Seite beendet vorzeitig den Text, der die neue Seite enthält, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s body puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>Der Body der neuen Seite fügt ein eigenes Element in ExitDive ein, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s body closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>Der Body der neuen Seite schließt ein &lt;div&gt;-Element, das er nicht geöffnet hat, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s body gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>Der Body der neuen Seite gibt der Seite ein eigenes onbeforeunload, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s body declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>Der Body der neuen Seite legt eine Content-Security-Policy fest, die Inline-Skripte verbietet, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>The new page&apos;s body declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>Der Body der neuen Seite legt eine Content-Security-Policy fest, die Inline-Styles verbietet, daher erscheint die Box ohne ihre eigene Gestaltung.</translation>
    </message>
    <message>
        <source>The new page&apos;s body has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>Der Body der neuen Seite enthält ein Skript, das %1 verwendet, daher funktioniert das Exit-Pop-up möglicherweise nicht.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Ihre Änderung an der fertigen Seite enthält ein nicht geschlossenes &lt;%1&gt;-Element, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Ihre Änderung an der fertigen Seite enthält ein nicht geschlossenes &lt;%1&gt;-Element, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Ihre Änderung an der fertigen Seite enthält ein unvollständiges &lt;%1&gt;-Tag, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Ihre Änderung an der fertigen Seite enthält ein unvollständiges &lt;%1&gt;-Tag, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>Ihre Änderung an der fertigen Seite enthält einen nicht geschlossenen Kommentar (&lt;!--), daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>Ihre Änderung an der fertigen Seite enthält unvollständiges Markup, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Ihre Änderung an der fertigen Seite enthält ein nicht geschlossenes &lt;%1&gt;-Element, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Ihre Änderung an der fertigen Seite enthält ein nicht geschlossenes &lt;%1&gt;-Element, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Ihre Änderung an der fertigen Seite enthält ein unvollständiges &lt;%1&gt;-Tag, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Ihre Änderung an der fertigen Seite enthält ein unvollständiges &lt;%1&gt;-Tag, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>Ihre Änderung an der fertigen Seite enthält einen nicht geschlossenen Kommentar (&lt;!--), daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>Ihre Änderung an der fertigen Seite enthält unvollständiges Markup, daher funktioniert die Box nicht.</translation>
    </message>
    <message>
        <source>Your edit of the finished page holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>Ihre Änderung an der fertigen Seite enthält ein eigenes Element mit der ID %1, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>Your edit of the finished page ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>Ihre Änderung an der fertigen Seite beendet vorzeitig den Text, der die neue Seite enthält, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>Your edit of the finished page puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>Ihre Änderung an der fertigen Seite fügt ein eigenes Element in ExitDive ein, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>Your edit of the finished page closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>Ihre Änderung an der fertigen Seite schließt ein &lt;div&gt;-Element, das sie nicht geöffnet hat, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>Your edit of the finished page gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>Ihre Änderung an der fertigen Seite gibt der Seite ein eigenes onbeforeunload, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>Your edit of the finished page declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>Ihre Änderung an der fertigen Seite legt eine Content-Security-Policy fest, die Inline-Skripte verbietet, daher funktioniert das Exit-Pop-up nicht.</translation>
    </message>
    <message>
        <source>Your edit of the finished page declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>Ihre Änderung an der fertigen Seite legt eine Content-Security-Policy fest, die Inline-Styles verbietet, daher erscheint die Box ohne ihre eigene Gestaltung.</translation>
    </message>
    <message>
        <source>Your edit of the finished page has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>Ihre Änderung an der fertigen Seite enthält ein Skript, das %1 verwendet, daher funktioniert das Exit-Pop-up möglicherweise nicht.</translation>
    </message>
    <message>
        <source>Your edit of the finished page changes the exit pop-up&apos;s own code, so the exit pop-up may not work.</source>
        <translation>Ihre Änderung an der fertigen Seite verändert den Code des Exit-Pop-ups selbst, daher funktioniert das Exit-Pop-up möglicherweise nicht.</translation>
    </message>
    <message>
        <source>The sales page head hides the page&apos;s charset label from browsers, so they may show its characters wrongly.</source>
        <translation>Der Head der Verkaufsseite verbirgt die charset-Angabe der Seite vor den Browsern, daher zeigen sie die Zeichen der Seite möglicherweise falsch an.</translation>
    </message>
    <message>
        <source>The page no longer holds the exit pop-up.</source>
        <translation>Die Seite enthält das Exit-Pop-up nicht mehr.</translation>
    </message>
    <message>
        <source>The page is no longer built the way the exit pop-up needs, so it will not work.</source>
        <translation>Die Seite ist nicht mehr so aufgebaut, wie das Exit-Pop-up es braucht, daher funktioniert es nicht.</translation>
    </message>
    <message>
        <source>The page is too complex to check (elements nested more than %1 deep), so whether the exit pop-up works was not checked.</source>
        <extracomment>%1 is the deepest nesting checked, as 512.</extracomment>
        <translation>Die Seite ist zu komplex für die Prüfung (Elemente mehr als %1 Ebenen tief verschachtelt), daher wurde nicht geprüft, ob das Exit-Pop-up funktioniert.</translation>
    </message>
    <message>
        <source>The page is too complex to check (more than %1 MiB of memory to read), so whether the exit pop-up works was not checked.</source>
        <extracomment>%1 is the memory the check may take, in MiB, as 20.</extracomment>
        <translation>Die Seite ist zu komplex für die Prüfung (das Lesen bräuchte mehr als %1 MiB Speicher), daher wurde nicht geprüft, ob das Exit-Pop-up funktioniert.</translation>
    </message>
    <message>
        <source>The page is too complex to check (more than %1 seconds to read), so whether the exit pop-up works was not checked.</source>
        <extracomment>%1 is the time the check may take, in seconds, as 0.4.</extracomment>
        <translation>Die Seite ist zu komplex für die Prüfung (das Lesen bräuchte mehr als %1 Sekunden), daher wurde nicht geprüft, ob das Exit-Pop-up funktioniert.</translation>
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
        <translation>%1 wird gelesen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open page file</source>
        <translation>Seite öffnen</translation>
    </message>
</context>
<context>
    <name>SaveTextFile</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2. Its former contents are kept in &quot;%3&quot;, hidden</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop, and %3 the path of the hidden copy of the file&apos;s former contents. No full stop at the end: the error box adds it.</extracomment>
        <translation>Die Datei „%1“ kann nicht geschrieben werden. %2. Der bisherige Inhalt bleibt in der versteckten Datei „%3“ erhalten</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>Die Datei „%1“ kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a folder, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>Die Datei „%1“ kann nicht erstellt werden. Dort ist ein Ordner, keine normale Datei</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a named pipe, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>Die Datei „%1“ kann nicht erstellt werden. Dort ist eine Named Pipe, keine normale Datei</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a device, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>Die Datei „%1“ kann nicht erstellt werden. Dort ist ein Gerät, keine normale Datei</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a socket, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>Die Datei „%1“ kann nicht erstellt werden. Dort ist ein Socket, keine normale Datei</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>Die Datei „%1“ kann nicht erstellt werden. Dort ist keine normale Datei</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>Die Datei „%1“ kann nicht erstellt werden. %2</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Über Valedix</translation>
    </message>
    <message>
        <source>Brought to you by:</source>
        <translation>Ein Produkt von:</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Copyright © 2026</source>
        <translation>Copyright © 2026</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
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
        <translation>Optionen der Box</translation>
    </message>
    <message>
        <source>How &amp;often:</source>
        <translation>&amp;Häufigkeit:</translation>
    </message>
    <message>
        <source>Every page view</source>
        <translation>Bei jedem Seitenaufruf</translation>
    </message>
    <message>
        <source>Once per visit</source>
        <translation>Einmal pro Besuch</translation>
    </message>
    <message>
        <source>Once every few days</source>
        <translation>Einmal alle paar Tage</translation>
    </message>
    <message>
        <source>&amp;Days between:</source>
        <translation>Abstand in &amp;Tagen:</translation>
    </message>
    <message>
        <source> days</source>
        <translation> Tage</translation>
    </message>
    <message>
        <source>&amp;Top edge:</source>
        <translation>&amp;Oberer Rand:</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>&amp;Grace period:</source>
        <translation>&amp;Rückkehrfrist:</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>&amp;Delay:</source>
        <translation>&amp;Verzögerung:</translation>
    </message>
    <message>
        <source>Touch screens: a quick &amp;flick back up toward the top</source>
        <translation>Touchscreens: schnelles &amp;Wischen zurück nach oben</translation>
    </message>
    <message>
        <source>Touch screens: the first &amp;Back shows the box instead of leaving</source>
        <translation>Touchscreens: das erste &amp;Zurück zeigt die Box, statt die Seite zu verlassen</translation>
    </message>
    <message>
        <source>Button &amp;caption:</source>
        <translation>Button-&amp;Beschriftung:</translation>
    </message>
    <message>
        <source>Button &amp;link:</source>
        <translation>Button-&amp;Link:</translation>
    </message>
    <message>
        <source>none: the button closes the box</source>
        <translation>keiner: der Button schließt die Box</translation>
    </message>
    <message>
        <source>Tell the page&apos;s own analytics (&amp;events valedix:shown and valedix:closed)</source>
        <translation>Webanalyse der Seite benachrichtigen (&amp;Events valedix:shown und valedix:closed)</translation>
    </message>
    <message>
        <source>none: in the page&apos;s language (OK, Aceptar, ОК, 确定…)</source>
        <translation>keine: in der Sprache der Seite (OK, Aceptar, ОК, 确定…)</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Valedix Pro upgrade offer</source>
        <translation>Angebot: Upgrade auf Valedix Pro</translation>
    </message>
    <message>
        <source>Enter the text here that you wish to show in the initial popup box. This is text only so there is no formatting except line brakes</source>
        <translation>Geben Sie hier den Text ein, der im Pop-up erscheinen soll. Es ist reiner Text, ohne Formatierung außer Zeilenumbrüchen.</translation>
    </message>
    <message>
        <source>Pop-up message</source>
        <translation>Pop-up-Nachricht</translation>
    </message>
    <message>
        <source>Also show this message inside the page when a visitor is about to leave</source>
        <translation>Diese Nachricht auch auf der Seite zeigen, wenn ein Besucher gehen will</translation>
    </message>
    <message>
        <source>In-page box options...</source>
        <translation>Box-Optionen...</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>TStep2</name>
    <message>
        <source>Copy and paste the title of your main HTML sales page from between the &lt;title&gt; and &lt;/title&gt; tags here:</source>
        <translation>Fügen Sie hier den Titel Ihrer Verkaufsseite ein, den Text zwischen &lt;title&gt; und &lt;/title&gt;:</translation>
    </message>
    <message>
        <source>Sales page title</source>
        <translation>Titel der Verkaufsseite</translation>
    </message>
    <message>
        <source>Fills the sales page title, head and body from a saved HTML page</source>
        <translation>Übernimmt Titel, Head und Body der Verkaufsseite aus einer gespeicherten HTML-Seite</translation>
    </message>
    <message>
        <source>Open page file...</source>
        <translation>Seite öffnen...</translation>
    </message>
    <message>
        <source>Optional: paste everything before the body of your sales page here, from &lt;!DOCTYPE&gt; to the &lt;body&gt; tag, so that the page keeps its styles and settings:</source>
        <translation>Optional: Damit die Seite ihre Styles und Einstellungen behält, fügen Sie hier alles ein, was auf Ihrer Verkaufsseite vor dem Body steht, von &lt;!DOCTYPE&gt; bis zum &lt;body&gt;-Tag:</translation>
    </message>
    <message>
        <source>Sales page head</source>
        <translation>Head der Verkaufsseite</translation>
    </message>
</context>
<context>
    <name>TStep3</name>
    <message>
        <source>Copy and paste everything from between the &lt;body&gt; and &lt;/body&gt; tags of your main sales page. This can be any HTML you want just as you would with any other web page.</source>
        <translation>Kopieren Sie alles zwischen den Tags &lt;body&gt; und &lt;/body&gt; Ihrer Verkaufsseite und fügen Sie es hier ein. Das kann beliebiges HTML sein, genau wie bei jeder anderen Webseite.</translation>
    </message>
    <message>
        <source>Sales page body</source>
        <translation>Body der Verkaufsseite</translation>
    </message>
    <message>
        <source>Clear text box</source>
        <translation>Feld leeren</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>TStep4</name>
    <message>
        <source>Please select one of the options below:</source>
        <translation>Bitte wählen Sie eine der folgenden Optionen:</translation>
    </message>
    <message>
        <source>Place your new HTML page title here:</source>
        <translation>Titel der neuen Seite:</translation>
    </message>
    <message>
        <source>Place your new HTML page body here:</source>
        <translation>Body der neuen Seite:</translation>
    </message>
    <message>
        <source>Same page behind the pop-up</source>
        <translation>Dieselbe Seite hinter dem Pop-up</translation>
    </message>
    <message>
        <source>Select this option if you wish your same html page to remain behind the popup</source>
        <translation>Dieselbe Seite hinter dem Pop-up lassen</translation>
    </message>
    <message>
        <source>Select this if you wish to have new HTML load on the page behind your exit popup</source>
        <translation>Neue Seite hinter dem Exit-Pop-up laden</translation>
    </message>
    <message>
        <source>New page title</source>
        <translation>Titel der neuen Seite</translation>
    </message>
    <message>
        <source>New page body</source>
        <translation>Body der neuen Seite</translation>
    </message>
    <message>
        <source>Fills the new page title and body from a saved HTML page</source>
        <translation>Übernimmt Titel und Body der neuen Seite aus einer gespeicherten HTML-Seite</translation>
    </message>
    <message>
        <source>Open page file...</source>
        <translation>Seite öffnen...</translation>
    </message>
</context>
<context>
    <name>TStep5</name>
    <message>
        <source>Use the &quot;Copy to Clipboard&quot; button to copy all code and then paste it into your favorite HTML editor. You can also use the &quot;Save to HTML File...&quot; button to simply save the entire page which you can then upload to your server.</source>
        <translation>Kopieren Sie mit „Alles kopieren“ den ganzen Code und fügen Sie ihn in Ihren HTML-Editor ein. Oder speichern Sie mit „HTM-Datei speichern...“ einfach die ganze Seite und laden Sie sie dann auf Ihren Server hoch.</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Alles kopieren</translation>
    </message>
    <message>
        <source>Finished page</source>
        <translation>Fertige Seite</translation>
    </message>
    <message>
        <source>Save to HTM file...</source>
        <translation>HTM-Datei speichern...</translation>
    </message>
    <message>
        <source>Shows the finished page in the web browser</source>
        <translation>Zeigt die fertige Seite im Webbrowser</translation>
    </message>
    <message>
        <source>Preview in Browser</source>
        <translation>Vorschau im Browser</translation>
    </message>
</context>
<context>
    <name>valedix::TInPageOptionsDialog</name>
    <message>
        <source>The link must be a web address that starts with http:// or https:// and has no spaces, such as https://www.example.com/offer.html. Leave it empty for a button that only closes the box.</source>
        <translation>Der Link muss eine Webadresse sein, die mit http:// oder https:// beginnt und keine Leerzeichen enthält, z. B. https://www.example.com/offer.html. Lassen Sie das Feld leer, wenn der Button die Box nur schließen soll.</translation>
    </message>
</context>
<context>
    <name>valedix::TMainForm</name>
    <message>
        <source>HTML documents (*.htm *.html)</source>
        <translation>HTML-Dokumente (*.htm *.html)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>the pop-up message</source>
        <translation>die Pop-up-Nachricht</translation>
    </message>
    <message>
        <source>the in-page box&apos;s options</source>
        <translation>die Optionen der Box</translation>
    </message>
    <message>
        <source>the sales page body</source>
        <translation>der Body der Verkaufsseite</translation>
    </message>
    <message>
        <source>the page behind the pop-up</source>
        <translation>die Seite hinter dem Pop-up</translation>
    </message>
    <message>
        <source>&amp;Produce &gt;</source>
        <translation>&amp;Erstellen &gt;</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <source>Step %1.</source>
        <extracomment>The caption on the tab of a step of the wizard; %1 is its number, 1 to 5.</extracomment>
        <translation>Schritt %1.</translation>
    </message>
    <message>
        <source>The title has characters that Western European (Windows-1252) lacks, so the whole page is saved as UTF-8.</source>
        <translation>Der Titel enthält Zeichen, die es in der Codierung Westeuropäisch (Windows-1252) nicht gibt, daher wird die ganze Seite als UTF-8 gespeichert.</translation>
    </message>
    <message>
        <source>The file is saved in Western European (Windows-1252), as the page says; the copy on the clipboard says UTF-8, as editors save what is pasted into them.</source>
        <translation>Die Datei wird in Westeuropäisch (Windows-1252) gespeichert, wie es die Seite angibt; die Kopie in der Zwischenablage gibt UTF-8 an, denn so speichern Editoren, was man in sie einfügt.</translation>
    </message>
    <message>
        <source>Open page file</source>
        <translation>Seite öffnen</translation>
    </message>
    <message>
        <source>This page was made with Valedix: its message, its sales page and the new page behind the pop-up are back in their boxes.</source>
        <translation>Diese Seite wurde mit Valedix erstellt: Nachricht, Verkaufsseite und die neue Seite hinter dem Pop-up stehen wieder in ihren Feldern.</translation>
    </message>
    <message>
        <source>This page was made with Valedix: its message, its sales page (the same page behind the pop-up) are back in their boxes.</source>
        <translation>Diese Seite wurde mit Valedix erstellt: Nachricht und Verkaufsseite (dieselbe Seite hinter dem Pop-up) stehen wieder in ihren Feldern.</translation>
    </message>
    <message>
        <source>It was changed by hand, and %1 could not be read back.</source>
        <extracomment>%1 lists what was lost, such as &quot;the pop-up message and the sales page body&quot;.</extracomment>
        <translation>Die Seite wurde von Hand geändert. Nicht wiederhergestellt: %1.</translation>
    </message>
    <message>
        <source>You edited the finished page, and the boxes have changed since it was made. Make it again from the boxes, replacing your edits?</source>
        <translation>Sie haben die fertige Seite bearbeitet, und die Felder haben sich seitdem geändert. Die Seite neu aus den Feldern erstellen und Ihre Änderungen ersetzen?</translation>
    </message>
    <message>
        <source>&amp;Replace my edits</source>
        <translation>Änderungen &amp;ersetzen</translation>
    </message>
    <message>
        <source>&amp;Keep my edits</source>
        <translation>Änderungen &amp;behalten</translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>Your work from last time is back in the boxes. Clear them all and start with an empty page.</source>
        <translation>Ihre Arbeit vom letzten Mal steht wieder in den Feldern. Alle Felder leeren und mit einer leeren Seite beginnen.</translation>
    </message>
    <message>
        <source>Cannot keep your work in &quot;%1&quot;.</source>
        <translation>Ihre Arbeit kann nicht in „%1“ gesichert werden.</translation>
    </message>
    <message>
        <source>Clear every box and start again at step 1?</source>
        <translation>Alle Felder leeren und wieder bei Schritt 1 beginnen?</translation>
    </message>
</context>
</TS>
