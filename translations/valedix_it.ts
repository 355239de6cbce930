<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>BoxText</name>
    <message>
        <source>The text holds characters that Windows-1252 has no bytes for</source>
        <translation>Il testo contiene caratteri che Windows-1252 non può rappresentare</translation>
    </message>
</context>
<context>
    <name>BrowserPreview</name>
    <message>
        <source>Cannot create folder &quot;%1&quot;. %2</source>
        <extracomment>%1 is the folder&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossibile creare la cartella «%1». %2</translation>
    </message>
    <message>
        <source>There is no cache folder to write the preview to</source>
        <extracomment>No full stop at the end: the error box adds it.</extracomment>
        <translation>Non c&apos;è una cartella della cache in cui scrivere l&apos;anteprima</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. It is a link, and the preview is not written through links</source>
        <extracomment>%1 is the folder&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossibile creare la cartella «%1». È un collegamento, e l&apos;anteprima non viene scritta attraverso i collegamenti</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. It belongs to another user</source>
        <extracomment>%1 is the folder&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossibile creare la cartella «%1». Appartiene a un altro utente</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossibile creare il file «%1». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossibile scrivere il file «%1». %2</translation>
    </message>
    <message>
        <source>The desktop has no program to open &quot;%1&quot; with</source>
        <extracomment>%1 is the path of the page written for the browser. No full stop at the end: the error box adds it.</extracomment>
        <translation>Il desktop non ha alcun programma con cui aprire «%1»</translation>
    </message>
</context>
<context>
    <name>ErrorDisplay</name>
    <message>
        <source>Unexpected error</source>
        <translation>Errore imprevisto</translation>
    </message>
</context>
<context>
    <name>PageFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossibile aprire il file «%1». %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a folder, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossibile aprire il file «%1». È una cartella, non un file normale</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossibile aprire il file «%1». Non è un file normale</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a named pipe, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossibile aprire il file «%1». È una pipe con nome, non un file normale</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a device, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossibile aprire il file «%1». È un dispositivo, non un file normale</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a socket, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossibile aprire il file «%1». È un socket, non un file normale</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than 256 MiB, too large for a page</source>
        <extracomment>%1 is the file&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>Il file «%1» supera i 256 MiB: è troppo grande per una pagina</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossibile leggere il file «%1». %2</translation>
    </message>
    <message>
        <source>The page names the encoding &quot;%1&quot;, which browsers refuse to decode: they show one replacement character (U+FFFD) instead of the page, and so does the body box.</source>
        <extracomment>%1 is the encoding&apos;s name as the page gives it, as hz-gb-2312.</extracomment>
        <translation>La pagina dichiara la codifica «%1», che i browser si rifiutano di decodificare: al posto della pagina mostrano un solo carattere sostitutivo (U+FFFD), e così anche la casella del corpo.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty</source>
        <extracomment>%1 is the file&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>Il file «%1» è vuoto</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. The page is written in the %2 encoding, which this system cannot read</source>
        <extracomment>%1 is the file&apos;s path, %2 the encoding&apos;s name, as shift_jis. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossibile leggere il file «%1». La pagina è scritta nella codifica %2, che questo sistema non è in grado di leggere</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not an HTML page</source>
        <extracomment>%1 is the file&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>Il file «%1» non è una pagina HTML</translation>
    </message>
    <message>
        <source>The page&apos;s &lt;title&gt; is never closed, so browsers read all the rest of the page as its title: the title box has it, and the body box is left empty.</source>
        <translation>Il &lt;title&gt; della pagina non viene mai chiuso, quindi i browser leggono tutto il resto della pagina come titolo: la casella del titolo contiene tutto questo e la casella del corpo resta vuota.</translation>
    </message>
    <message>
        <source>The page is a frameset: browsers show the pages its frames name instead of a body, so the body box has what follows its head.</source>
        <translation>La pagina è un frameset: al posto di un corpo i browser mostrano le pagine indicate dai suoi frame, quindi la casella del corpo contiene ciò che segue il suo head.</translation>
    </message>
    <message>
        <source>The page is too complex to read as a browser does (elements nested more than %1 deep), so its title and body were found by their tags alone.</source>
        <extracomment>%1 is the deepest nesting read, as 512.</extracomment>
        <translation>La pagina è troppo complessa per leggerla come fa un browser (elementi annidati oltre %1 livelli), quindi titolo e corpo sono stati individuati solo in base ai tag.</translation>
    </message>
    <message>
        <source>The page is too complex to read as a browser does (more than %1 MiB of memory to read), so its title and body were found by their tags alone.</source>
        <extracomment>%1 is the memory the reading may take, in MiB, as 20.</extracomment>
        <translation>La pagina è troppo complessa per leggerla come fa un browser (la lettura richiederebbe più di %1 MiB di memoria), quindi titolo e corpo sono stati individuati solo in base ai tag.</translation>
    </message>
    <message>
        <source>The page is too complex to read as a browser does (more than %1 seconds to read), so its title and body were found by their tags alone.</source>
        <extracomment>%1 is the time the reading may take, in seconds, as 0.4.</extracomment>
        <translation>La pagina è troppo complessa per leggerla come fa un browser (la lettura richiederebbe più di %1 secondi), quindi titolo e corpo sono stati individuati solo in base ai tag.</translation>
    </message>
</context>
<context>
    <name>PageWarning</name>
    <message>
        <source>The page leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>La pagina lascia aperto un elemento &lt;%1&gt;, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The page leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>La pagina lascia aperto un elemento &lt;%1&gt;, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The page leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>La pagina lascia incompleto un tag &lt;%1&gt;, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The page leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>La pagina lascia incompleto un tag &lt;%1&gt;, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The page leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>La pagina lascia aperto un commento (&lt;!--), quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The page leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>La pagina lascia incompleto il proprio markup, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The page leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>La pagina lascia aperto un elemento &lt;%1&gt;, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The page leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>La pagina lascia aperto un elemento &lt;%1&gt;, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The page leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>La pagina lascia incompleto un tag &lt;%1&gt;, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The page leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>La pagina lascia incompleto un tag &lt;%1&gt;, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The page leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>La pagina lascia aperto un commento (&lt;!--), quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The page leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>La pagina lascia incompleto il proprio markup, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The page holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>La pagina contiene un proprio elemento con l&apos;id %1, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The page ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>La pagina interrompe il testo che contiene la nuova pagina, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The page puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>La pagina inserisce un proprio elemento in ExitDive, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The page closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>La pagina chiude un elemento &lt;div&gt; che non ha aperto, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The page gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>La pagina assegna alla pagina un proprio onbeforeunload, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The page declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>La pagina dichiara una Content-Security-Policy che vieta gli script inline, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The page declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>La pagina dichiara una Content-Security-Policy che vieta gli stili inline, quindi il box nella pagina verrà mostrato senza il suo aspetto.</translation>
    </message>
    <message>
        <source>The page has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>La pagina contiene uno script che usa %1, quindi il pop-up di uscita potrebbe non funzionare.</translation>
    </message>
    <message>
        <source>The pop-up message leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Il messaggio del pop-up lascia aperto un elemento &lt;%1&gt;, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The pop-up message leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Il messaggio del pop-up lascia aperto un elemento &lt;%1&gt;, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The pop-up message leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Il messaggio del pop-up lascia incompleto un tag &lt;%1&gt;, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The pop-up message leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Il messaggio del pop-up lascia incompleto un tag &lt;%1&gt;, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The pop-up message leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>Il messaggio del pop-up lascia aperto un commento (&lt;!--), quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The pop-up message leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>Il messaggio del pop-up lascia incompleto il proprio markup, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The pop-up message leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Il messaggio del pop-up lascia aperto un elemento &lt;%1&gt;, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The pop-up message leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Il messaggio del pop-up lascia aperto un elemento &lt;%1&gt;, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The pop-up message leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Il messaggio del pop-up lascia incompleto un tag &lt;%1&gt;, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The pop-up message leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Il messaggio del pop-up lascia incompleto un tag &lt;%1&gt;, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The pop-up message leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>Il messaggio del pop-up lascia aperto un commento (&lt;!--), quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The pop-up message leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>Il messaggio del pop-up lascia incompleto il proprio markup, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The pop-up message holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>Il messaggio del pop-up contiene un proprio elemento con l&apos;id %1, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The pop-up message ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>Il messaggio del pop-up interrompe il testo che contiene la nuova pagina, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The pop-up message puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>Il messaggio del pop-up inserisce un proprio elemento in ExitDive, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The pop-up message closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>Il messaggio del pop-up chiude un elemento &lt;div&gt; che non ha aperto, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The pop-up message gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>Il messaggio del pop-up assegna alla pagina un proprio onbeforeunload, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The pop-up message declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>Il messaggio del pop-up dichiara una Content-Security-Policy che vieta gli script inline, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The pop-up message declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>Il messaggio del pop-up dichiara una Content-Security-Policy che vieta gli stili inline, quindi il box nella pagina verrà mostrato senza il suo aspetto.</translation>
    </message>
    <message>
        <source>The pop-up message has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>Il messaggio del pop-up contiene uno script che usa %1, quindi il pop-up di uscita potrebbe non funzionare.</translation>
    </message>
    <message>
        <source>The sales page title leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Il titolo della sales page lascia aperto un elemento &lt;%1&gt;, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page title leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Il titolo della sales page lascia aperto un elemento &lt;%1&gt;, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page title leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Il titolo della sales page lascia incompleto un tag &lt;%1&gt;, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page title leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Il titolo della sales page lascia incompleto un tag &lt;%1&gt;, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page title leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>Il titolo della sales page lascia aperto un commento (&lt;!--), quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page title leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>Il titolo della sales page lascia incompleto il proprio markup, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page title leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Il titolo della sales page lascia aperto un elemento &lt;%1&gt;, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page title leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Il titolo della sales page lascia aperto un elemento &lt;%1&gt;, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page title leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Il titolo della sales page lascia incompleto un tag &lt;%1&gt;, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page title leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Il titolo della sales page lascia incompleto un tag &lt;%1&gt;, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page title leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>Il titolo della sales page lascia aperto un commento (&lt;!--), quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page title leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>Il titolo della sales page lascia incompleto il proprio markup, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page title holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>Il titolo della sales page contiene un proprio elemento con l&apos;id %1, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page title ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>Il titolo della sales page interrompe il testo che contiene la nuova pagina, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page title puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>Il titolo della sales page inserisce un proprio elemento in ExitDive, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page title closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>Il titolo della sales page chiude un elemento &lt;div&gt; che non ha aperto, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page title gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>Il titolo della sales page assegna alla pagina un proprio onbeforeunload, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page title declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>Il titolo della sales page dichiara una Content-Security-Policy che vieta gli script inline, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page title declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>Il titolo della sales page dichiara una Content-Security-Policy che vieta gli stili inline, quindi il box nella pagina verrà mostrato senza il suo aspetto.</translation>
    </message>
    <message>
        <source>The sales page title has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>Il titolo della sales page contiene uno script che usa %1, quindi il pop-up di uscita potrebbe non funzionare.</translation>
    </message>
    <message>
        <source>The sales page head leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>L&apos;head della sales page lascia aperto un elemento &lt;%1&gt;, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page head leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>L&apos;head della sales page lascia aperto un elemento &lt;%1&gt;, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page head leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>L&apos;head della sales page lascia incompleto un tag &lt;%1&gt;, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page head leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>L&apos;head della sales page lascia incompleto un tag &lt;%1&gt;, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page head leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>L&apos;head della sales page lascia aperto un commento (&lt;!--), quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page head leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>L&apos;head della sales page lascia incompleto il proprio markup, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page head leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>L&apos;head della sales page lascia aperto un elemento &lt;%1&gt;, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page head leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>L&apos;head della sales page lascia aperto un elemento &lt;%1&gt;, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page head leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>L&apos;head della sales page lascia incompleto un tag &lt;%1&gt;, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page head leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>L&apos;head della sales page lascia incompleto un tag &lt;%1&gt;, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page head leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>L&apos;head della sales page lascia aperto un commento (&lt;!--), quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page head leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>L&apos;head della sales page lascia incompleto il proprio markup, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page head holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>L&apos;head della sales page contiene un proprio elemento con l&apos;id %1, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page head ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>L&apos;head della sales page interrompe il testo che contiene la nuova pagina, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page head puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>L&apos;head della sales page inserisce un proprio elemento in ExitDive, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page head closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>L&apos;head della sales page chiude un elemento &lt;div&gt; che non ha aperto, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page head gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>L&apos;head della sales page assegna alla pagina un proprio onbeforeunload, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page head declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>L&apos;head della sales page dichiara una Content-Security-Policy che vieta gli script inline, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page head declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>L&apos;head della sales page dichiara una Content-Security-Policy che vieta gli stili inline, quindi il box nella pagina verrà mostrato senza il suo aspetto.</translation>
    </message>
    <message>
        <source>The sales page head has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>L&apos;head della sales page contiene uno script che usa %1, quindi il pop-up di uscita potrebbe non funzionare.</translation>
    </message>
    <message>
        <source>The sales page body leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Il corpo della sales page lascia aperto un elemento &lt;%1&gt;, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page body leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Il corpo della sales page lascia aperto un elemento &lt;%1&gt;, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page body leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Il corpo della sales page lascia incompleto un tag &lt;%1&gt;, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page body leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Il corpo della sales page lascia incompleto un tag &lt;%1&gt;, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page body leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>Il corpo della sales page lascia aperto un commento (&lt;!--), quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page body leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>Il corpo della sales page lascia incompleto il proprio markup, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page body leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Il corpo della sales page lascia aperto un elemento &lt;%1&gt;, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page body leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Il corpo della sales page lascia aperto un elemento &lt;%1&gt;, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page body leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Il corpo della sales page lascia incompleto un tag &lt;%1&gt;, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page body leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Il corpo della sales page lascia incompleto un tag &lt;%1&gt;, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page body leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>Il corpo della sales page lascia aperto un commento (&lt;!--), quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page body leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>Il corpo della sales page lascia incompleto il proprio markup, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page body holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>Il corpo della sales page contiene un proprio elemento con l&apos;id %1, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page body ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>Il corpo della sales page interrompe il testo che contiene la nuova pagina, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page body puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>Il corpo della sales page inserisce un proprio elemento in ExitDive, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page body closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>Il corpo della sales page chiude un elemento &lt;div&gt; che non ha aperto, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page body gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>Il corpo della sales page assegna alla pagina un proprio onbeforeunload, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page body declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>Il corpo della sales page dichiara una Content-Security-Policy che vieta gli script inline, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The sales page body declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>Il corpo della sales page dichiara una Content-Security-Policy che vieta gli stili inline, quindi il box nella pagina verrà mostrato senza il suo aspetto.</translation>
    </message>
    <message>
        <source>The sales page body has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>Il corpo della sales page contiene uno script che usa %1, quindi il pop-up di uscita potrebbe non funzionare.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Il titolo della nuova pagina lascia aperto un elemento &lt;%1&gt;, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Il titolo della nuova pagina lascia aperto un elemento &lt;%1&gt;, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Il titolo della nuova pagina lascia incompleto un tag &lt;%1&gt;, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Il titolo della nuova pagina lascia incompleto un tag &lt;%1&gt;, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>Il titolo della nuova pagina lascia aperto un commento (&lt;!--), quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>Il titolo della nuova pagina lascia incompleto il proprio markup, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Il titolo della nuova pagina lascia aperto un elemento &lt;%1&gt;, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Il titolo della nuova pagina lascia aperto un elemento &lt;%1&gt;, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Il titolo della nuova pagina lascia incompleto un tag &lt;%1&gt;, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Il titolo della nuova pagina lascia incompleto un tag &lt;%1&gt;, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>Il titolo della nuova pagina lascia aperto un commento (&lt;!--), quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>Il titolo della nuova pagina lascia incompleto il proprio markup, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The new page&apos;s title holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>Il titolo della nuova pagina contiene un proprio elemento con l&apos;id %1, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The new page&apos;s title ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>Il titolo della nuova pagina interrompe il testo che contiene la nuova pagina, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The new page&apos;s title puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>Il titolo della nuova pagina inserisce un proprio elemento in ExitDive, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The new page&apos;s title closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>Il titolo della nuova pagina chiude un elemento &lt;div&gt; che non ha aperto, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The new page&apos;s title gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>Il titolo della nuova pagina assegna alla pagina un proprio onbeforeunload, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The new page&apos;s title declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>Il titolo della nuova pagina dichiara una Content-Security-Policy che vieta gli script inline, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The new page&apos;s title declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>Il titolo della nuova pagina dichiara una Content-Security-Policy che vieta gli stili inline, quindi il box nella pagina verrà mostrato senza il suo aspetto.</translation>
    </message>
    <message>
        <source>The new page&apos;s title has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>Il titolo della nuova pagina contiene uno script che usa %1, quindi il pop-up di uscita potrebbe non funzionare.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Il corpo della nuova pagina lascia aperto un elemento &lt;%1&gt;, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Il corpo della nuova pagina lascia aperto un elemento &lt;%1&gt;, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Il corpo della nuova pagina lascia incompleto un tag &lt;%1&gt;, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Il corpo della nuova pagina lascia incompleto un tag &lt;%1&gt;, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>Il corpo della nuova pagina lascia aperto un commento (&lt;!--), quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>Il corpo della nuova pagina lascia incompleto il proprio markup, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Il corpo della nuova pagina lascia aperto un elemento &lt;%1&gt;, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Il corpo della nuova pagina lascia aperto un elemento &lt;%1&gt;, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Il corpo della nuova pagina lascia incompleto un tag &lt;%1&gt;, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Il corpo della nuova pagina lascia incompleto un tag &lt;%1&gt;, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>Il corpo della nuova pagina lascia aperto un commento (&lt;!--), quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>Il corpo della nuova pagina lascia incompleto il proprio markup, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>The new page&apos;s body holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>Il corpo della nuova pagina contiene un proprio elemento con l&apos;id %1, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The new page&apos;s body ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>Il corpo della nuova pagina interrompe il testo che contiene la nuova pagina, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The new page&apos;s body puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>Il corpo della nuova pagina inserisce un proprio elemento in ExitDive, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The new page&apos;s body closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>Il corpo della nuova pagina chiude un elemento &lt;div&gt; che non ha aperto, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The new page&apos;s body gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>Il corpo della nuova pagina assegna alla pagina un proprio onbeforeunload, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The new page&apos;s body declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>Il corpo della nuova pagina dichiara una Content-Security-Policy che vieta gli script inline, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>The new page&apos;s body declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>Il corpo della nuova pagina dichiara una Content-Security-Policy che vieta gli stili inline, quindi il box nella pagina verrà mostrato senza il suo aspetto.</translation>
    </message>
    <message>
        <source>The new page&apos;s body has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>Il corpo della nuova pagina contiene uno script che usa %1, quindi il pop-up di uscita potrebbe non funzionare.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>La tua modifica alla pagina pronta lascia aperto un elemento &lt;%1&gt;, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>La tua modifica alla pagina pronta lascia aperto un elemento &lt;%1&gt;, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>La tua modifica alla pagina pronta lascia incompleto un tag &lt;%1&gt;, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>La tua modifica alla pagina pronta lascia incompleto un tag &lt;%1&gt;, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>La tua modifica alla pagina pronta lascia aperto un commento (&lt;!--), quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>La tua modifica alla pagina pronta lascia incompleto il proprio markup, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>La tua modifica alla pagina pronta lascia aperto un elemento &lt;%1&gt;, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>La tua modifica alla pagina pronta lascia aperto un elemento &lt;%1&gt;, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>La tua modifica alla pagina pronta lascia incompleto un tag &lt;%1&gt;, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>La tua modifica alla pagina pronta lascia incompleto un tag &lt;%1&gt;, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>La tua modifica alla pagina pronta lascia aperto un commento (&lt;!--), quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>La tua modifica alla pagina pronta lascia incompleto il proprio markup, quindi il box nella pagina non funzionerà.</translation>
    </message>
    <message>
        <source>Your edit of the finished page holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>La tua modifica alla pagina pronta contiene un proprio elemento con l&apos;id %1, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>Your edit of the finished page ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>La tua modifica alla pagina pronta interrompe il testo che contiene la nuova pagina, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>Your edit of the finished page puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>La tua modifica alla pagina pronta inserisce un proprio elemento in ExitDive, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>Your edit of the finished page closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>La tua modifica alla pagina pronta chiude un elemento &lt;div&gt; che non ha aperto, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>Your edit of the finished page gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>La tua modifica alla pagina pronta assegna alla pagina un proprio onbeforeunload, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>Your edit of the finished page declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>La tua modifica alla pagina pronta dichiara una Content-Security-Policy che vieta gli script inline, quindi il pop-up di uscita non funzionerà.</translation>
    </message>
    <message>
        <source>Your edit of the finished page declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>La tua modifica alla pagina pronta dichiara una Content-Security-Policy che vieta gli stili inline, quindi il box nella pagina verrà mostrato senza il suo aspetto.</translation>
    </message>
    <message>
        <source>Your edit of the finished page has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>La tua modifica alla pagina pronta contiene uno script che usa %1, quindi il pop-up di uscita potrebbe non funzionare.</translation>
    </message>
    <message>
        <source>Your edit of the finished page changes the exit pop-up&apos;s own code, so the exit pop-up may not work.</source>
        <translation>La tua modifica alla pagina pronta cambia il codice stesso del pop-up di uscita, quindi il pop-up di uscita potrebbe non funzionare.</translation>
    </message>
    <message>
        <source>The sales page head hides the page&apos;s charset label from browsers, so they may show its characters wrongly.</source>
        <translation>L&apos;head della sales page nasconde ai browser la dichiarazione del charset della pagina, quindi potrebbero mostrarne i caratteri in modo errato.</translation>
    </message>
    <message>
        <source>The page no longer holds the exit pop-up.</source>
        <translation>La pagina non contiene più il pop-up di uscita.</translation>
    </message>
    <message>
        <source>The page is no longer built the way the exit pop-up needs, so it will not work.</source>
        <translation>La pagina non è più strutturata come richiede il pop-up di uscita, quindi il pop-up non funzionerà.</translation>
    </message>
    <message>
        <source>The page is too complex to check (elements nested more than %1 deep), so whether the exit pop-up works was not checked.</source>
        <extracomment>%1 is the deepest nesting checked, as 512.</extracomment>
        <translation>La pagina è troppo complessa da controllare (elementi annidati oltre %1 livelli), quindi non è stato verificato se il pop-up di uscita funziona.</translation>
    </message>
    <message>
        <source>The page is too complex to check (more than %1 MiB of memory to read), so whether the exit pop-up works was not checked.</source>
        <extracomment>%1 is the memory the check may take, in MiB, as 20.</extracomment>
        <translation>La pagina è troppo complessa da controllare (la lettura richiederebbe più di %1 MiB di memoria), quindi non è stato verificato se il pop-up di uscita funziona.</translation>
    </message>
    <message>
        <source>The page is too complex to check (more than %1 seconds to read), so whether the exit pop-up works was not checked.</source>
        <extracomment>%1 is the time the check may take, in seconds, as 0.4.</extracomment>
        <translation>La pagina è troppo complessa da controllare (la lettura richiederebbe più di %1 secondi), quindi non è stato verificato se il pop-up di uscita funziona.</translation>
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
        <translation>Lettura di %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Open page file</source>
        <translation>Apri file HTML</translation>
    </message>
</context>
<context>
    <name>SaveTextFile</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2. Its former contents are kept in &quot;%3&quot;, hidden</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop, and %3 the path of the hidden copy of the file&apos;s former contents. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossibile scrivere il file «%1». %2. Il suo contenuto precedente è conservato nel file nascosto «%3»</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossibile scrivere il file «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a folder, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossibile creare il file «%1». È una cartella, non un file normale</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a named pipe, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossibile creare il file «%1». È una pipe con nome, non un file normale</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a device, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossibile creare il file «%1». È un dispositivo, non un file normale</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a socket, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossibile creare il file «%1». È un socket, non un file normale</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossibile creare il file «%1». Non è un file normale</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>Impossibile creare il file «%1». %2</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Brought to you by:</source>
        <translation>Realizzato da:</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Copyright © 2026</source>
        <translation>Copyright © 2026</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versione 1.0</translation>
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
        <translation>Opzioni del box nella pagina</translation>
    </message>
    <message>
        <source>How &amp;often:</source>
        <translation>&amp;Frequenza:</translation>
    </message>
    <message>
        <source>Every page view</source>
        <translation>A ogni visualizzazione</translation>
    </message>
    <message>
        <source>Once per visit</source>
        <translation>Una volta per visita</translation>
    </message>
    <message>
        <source>Once every few days</source>
        <translation>Una volta ogni qualche giorno</translation>
    </message>
    <message>
        <source>&amp;Days between:</source>
        <translation>&amp;Giorni di intervallo:</translation>
    </message>
    <message>
        <source> days</source>
        <translation> giorni</translation>
    </message>
    <message>
        <source>&amp;Top edge:</source>
        <translation>&amp;Bordo superiore:</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>&amp;Grace period:</source>
        <translation>Periodo di &amp;tolleranza:</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>&amp;Delay:</source>
        <translation>&amp;Ritardo:</translation>
    </message>
    <message>
        <source>Touch screens: a quick &amp;flick back up toward the top</source>
        <translation>Touchscreen: uno &amp;scorrimento rapido verso l&apos;alto</translation>
    </message>
    <message>
        <source>Touch screens: the first &amp;Back shows the box instead of leaving</source>
        <translation>Touchscreen: il primo &amp;Indietro mostra il box invece di uscire</translation>
    </message>
    <message>
        <source>Button &amp;caption:</source>
        <translation>Testo del &amp;pulsante:</translation>
    </message>
    <message>
        <source>Button &amp;link:</source>
        <translation>&amp;Link del pulsante:</translation>
    </message>
    <message>
        <source>none: the button closes the box</source>
        <translation>nessuno: il pulsante chiude il box</translation>
    </message>
    <message>
        <source>Tell the page&apos;s own analytics (&amp;events valedix:shown and valedix:closed)</source>
        <translation>Informa gli analytics della pagina (&amp;eventi valedix:shown e valedix:closed)</translation>
    </message>
    <message>
        <source>none: in the page&apos;s language (OK, Aceptar, ОК, 确定…)</source>
        <translation>nessuna: nella lingua della pagina (OK, Aceptar, ОК, 确定…)</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Valedix Pro upgrade offer</source>
        <translation>Offerta di upgrade a Valedix Pro</translation>
    </message>
    <message>
        <source>Enter the text here that you wish to show in the initial popup box. This is text only so there is no formatting except line brakes</source>
        <translation>Inserisci qui il testo da mostrare nel pop-up iniziale. È solo testo, quindi non c&apos;è formattazione a parte gli a capo</translation>
    </message>
    <message>
        <source>Pop-up message</source>
        <translation>Messaggio del pop-up</translation>
    </message>
    <message>
        <source>Also show this message inside the page when a visitor is about to leave</source>
        <translation>Mostra il messaggio anche nella pagina quando il visitatore sta per uscire</translation>
    </message>
    <message>
        <source>In-page box options...</source>
        <translation>Opzioni del box...</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Indietro</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>TStep2</name>
    <message>
        <source>Copy and paste the title of your main HTML sales page from between the &lt;title&gt; and &lt;/title&gt; tags here:</source>
        <translation>Copia e incolla qui il titolo della tua sales page HTML principale, cioè il testo tra i tag &lt;title&gt; e &lt;/title&gt;:</translation>
    </message>
    <message>
        <source>Sales page title</source>
        <translation>Titolo della sales page</translation>
    </message>
    <message>
        <source>Fills the sales page title, head and body from a saved HTML page</source>
        <translation>Compila titolo, head e corpo della sales page da una pagina HTML salvata</translation>
    </message>
    <message>
        <source>Open page file...</source>
        <translation>Apri file HTML...</translation>
    </message>
    <message>
        <source>Optional: paste everything before the body of your sales page here, from &lt;!DOCTYPE&gt; to the &lt;body&gt; tag, so that the page keeps its styles and settings:</source>
        <translation>Facoltativo: incolla qui tutto ciò che precede il corpo della tua sales page, da &lt;!DOCTYPE&gt; al tag &lt;body&gt;, così la pagina mantiene stili e impostazioni:</translation>
    </message>
    <message>
        <source>Sales page head</source>
        <translation>Head della sales page</translation>
    </message>
</context>
<context>
    <name>TStep3</name>
    <message>
        <source>Copy and paste everything from between the &lt;body&gt; and &lt;/body&gt; tags of your main sales page. This can be any HTML you want just as you would with any other web page.</source>
        <translation>Copia e incolla tutto ciò che si trova tra i tag &lt;body&gt; e &lt;/body&gt; della tua sales page principale. Può essere qualsiasi codice HTML, come in qualunque altra pagina web.</translation>
    </message>
    <message>
        <source>Sales page body</source>
        <translation>Corpo della sales page</translation>
    </message>
    <message>
        <source>Clear text box</source>
        <translation>Svuota casella</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Incolla dagli appunti</translation>
    </message>
</context>
<context>
    <name>TStep4</name>
    <message>
        <source>Please select one of the options below:</source>
        <translation>Scegli una delle opzioni qui sotto:</translation>
    </message>
    <message>
        <source>Place your new HTML page title here:</source>
        <translation>Inserisci qui il titolo della nuova pagina HTML:</translation>
    </message>
    <message>
        <source>Place your new HTML page body here:</source>
        <translation>Inserisci qui il corpo della nuova pagina HTML:</translation>
    </message>
    <message>
        <source>Same page behind the pop-up</source>
        <translation>Stessa pagina dietro il pop-up</translation>
    </message>
    <message>
        <source>Select this option if you wish your same html page to remain behind the popup</source>
        <translation>Lascia la stessa pagina HTML dietro il pop-up</translation>
    </message>
    <message>
        <source>Select this if you wish to have new HTML load on the page behind your exit popup</source>
        <translation>Carica una nuova pagina HTML dietro il pop-up di uscita</translation>
    </message>
    <message>
        <source>New page title</source>
        <translation>Titolo della nuova pagina</translation>
    </message>
    <message>
        <source>New page body</source>
        <translation>Corpo della nuova pagina</translation>
    </message>
    <message>
        <source>Fills the new page title and body from a saved HTML page</source>
        <translation>Compila titolo e corpo della nuova pagina da una pagina HTML salvata</translation>
    </message>
    <message>
        <source>Open page file...</source>
        <translation>Apri file HTML...</translation>
    </message>
</context>
<context>
    <name>TStep5</name>
    <message>
        <source>Use the &quot;Copy to Clipboard&quot; button to copy all code and then paste it into your favorite HTML editor. You can also use the &quot;Save to HTML File...&quot; button to simply save the entire page which you can then upload to your server.</source>
        <translation>Usa il pulsante «Copia negli appunti» per copiare tutto il codice e incollarlo nel tuo editor HTML preferito. Oppure usa il pulsante «Salva file HTM...» per salvare l&apos;intera pagina e poi caricarla sul tuo server.</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Finished page</source>
        <translation>Pagina pronta</translation>
    </message>
    <message>
        <source>Save to HTM file...</source>
        <translation>Salva file HTM...</translation>
    </message>
    <message>
        <source>Shows the finished page in the web browser</source>
        <translation>Mostra la pagina pronta nel browser</translation>
    </message>
    <message>
        <source>Preview in Browser</source>
        <translation>Anteprima nel browser</translation>
    </message>
</context>
<context>
    <name>valedix::TInPageOptionsDialog</name>
    <message>
        <source>The link must be a web address that starts with http:// or https:// and has no spaces, such as https://www.example.com/offer.html. Leave it empty for a button that only closes the box.</source>
        <translation>Il link deve essere un indirizzo web che inizia con http:// o https:// e non contiene spazi, ad esempio https://www.example.com/offer.html. Lascialo vuoto per un pulsante che chiude soltanto il box.</translation>
    </message>
</context>
<context>
    <name>valedix::TMainForm</name>
    <message>
        <source>HTML documents (*.htm *.html)</source>
        <translation>Documenti HTML (*.htm *.html)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>the pop-up message</source>
        <translation>il messaggio del pop-up</translation>
    </message>
    <message>
        <source>the in-page box&apos;s options</source>
        <translation>le opzioni del box nella pagina</translation>
    </message>
    <message>
        <source>the sales page body</source>
        <translation>il corpo della sales page</translation>
    </message>
    <message>
        <source>the page behind the pop-up</source>
        <translation>la pagina dietro il pop-up</translation>
    </message>
    <message>
        <source>&amp;Produce &gt;</source>
        <translation>&amp;Genera &gt;</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Avanti &gt;</translation>
    </message>
    <message>
        <source>Step %1.</source>
        <extracomment>The caption on the tab of a step of the wizard; %1 is its number, 1 to 5.</extracomment>
        <translation>Passo %1.</translation>
    </message>
    <message>
        <source>The title has characters that Western European (Windows-1252) lacks, so the whole page is saved as UTF-8.</source>
        <translation>Il titolo contiene caratteri che la codifica Europa occidentale (Windows-1252) non ha, quindi l&apos;intera pagina viene salvata in UTF-8.</translation>
    </message>
    <message>
        <source>The file is saved in Western European (Windows-1252), as the page says; the copy on the clipboard says UTF-8, as editors save what is pasted into them.</source>
        <translation>Il file viene salvato nella codifica Europa occidentale (Windows-1252), come dichiara la pagina; la copia negli appunti dichiara UTF-8, perché di solito gli editor salvano in UTF-8 ciò che vi si incolla.</translation>
    </message>
    <message>
        <source>Open page file</source>
        <translation>Apri file HTML</translation>
    </message>
    <message>
        <source>This page was made with Valedix: its message, its sales page and the new page behind the pop-up are back in their boxes.</source>
        <translation>Questa pagina è stata creata con Valedix: il messaggio, la sales page e la nuova pagina dietro il pop-up sono di nuovo nelle loro caselle.</translation>
    </message>
    <message>
        <source>This page was made with Valedix: its message, its sales page (the same page behind the pop-up) are back in their boxes.</source>
        <translation>Questa pagina è stata creata con Valedix: il messaggio e la sales page (la stessa pagina dietro il pop-up) sono di nuovo nelle loro caselle.</translation>
    </message>
    <message>
        <source>It was changed by hand, and %1 could not be read back.</source>
        <extracomment>%1 lists what was lost, such as &quot;the pop-up message and the sales page body&quot;.</extracomment>
        <translation>È stata modificata a mano e non è stato possibile recuperare %1.</translation>
    </message>
    <message>
        <source>You edited the finished page, and the boxes have changed since it was made. Make it again from the boxes, replacing your edits?</source>
        <translation>Hai modificato la pagina pronta e nel frattempo le caselle sono cambiate. Vuoi rigenerarla dalle caselle, sostituendo le tue modifiche?</translation>
    </message>
    <message>
        <source>&amp;Replace my edits</source>
        <translation>&amp;Sostituisci le modifiche</translation>
    </message>
    <message>
        <source>&amp;Keep my edits</source>
        <translation>&amp;Mantieni le modifiche</translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>Your work from last time is back in the boxes. Clear them all and start with an empty page.</source>
        <translation>Il lavoro dell&apos;ultima volta è di nuovo nelle caselle. Svuotale tutte e ricomincia con una pagina vuota.</translation>
    </message>
    <message>
        <source>Cannot keep your work in &quot;%1&quot;.</source>
        <translation>Impossibile conservare il lavoro in «%1».</translation>
    </message>
    <message>
        <source>Clear every box and start again at step 1?</source>
        <translation>Svuotare tutte le caselle e ricominciare dal passo 1?</translation>
    </message>
</context>
</TS>
