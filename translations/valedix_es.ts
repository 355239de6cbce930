<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>BoxText</name>
    <message>
        <source>The text holds characters that Windows-1252 has no bytes for</source>
        <translation>El texto tiene caracteres que no existen en Windows-1252</translation>
    </message>
</context>
<context>
    <name>BrowserPreview</name>
    <message>
        <source>Cannot create folder &quot;%1&quot;. %2</source>
        <extracomment>%1 is the folder&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>No se puede crear la carpeta «%1». %2</translation>
    </message>
    <message>
        <source>There is no cache folder to write the preview to</source>
        <extracomment>No full stop at the end: the error box adds it.</extracomment>
        <translation>No hay ninguna carpeta de caché donde escribir la vista previa</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. It is a link, and the preview is not written through links</source>
        <extracomment>%1 is the folder&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>No se puede crear la carpeta «%1». Es un enlace, y la vista previa no se escribe a través de enlaces</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. It belongs to another user</source>
        <extracomment>%1 is the folder&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>No se puede crear la carpeta «%1». Pertenece a otro usuario</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>No se puede escribir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>The desktop has no program to open &quot;%1&quot; with</source>
        <extracomment>%1 is the path of the page written for the browser. No full stop at the end: the error box adds it.</extracomment>
        <translation>El escritorio no tiene ningún programa con el que abrir «%1»</translation>
    </message>
</context>
<context>
    <name>ErrorDisplay</name>
    <message>
        <source>Unexpected error</source>
        <translation>Error inesperado</translation>
    </message>
</context>
<context>
    <name>PageFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a folder, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>No se puede abrir el archivo «%1». Es una carpeta, no un archivo normal</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>No se puede abrir el archivo «%1». No es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a named pipe, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>No se puede abrir el archivo «%1». Es una tubería con nombre, no un archivo normal</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a device, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>No se puede abrir el archivo «%1». Es un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a socket, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>No se puede abrir el archivo «%1». Es un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than 256 MiB, too large for a page</source>
        <extracomment>%1 is the file&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>El archivo «%1» ocupa más de 256 MiB, demasiado para una página</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>No se puede leer el archivo «%1». %2</translation>
    </message>
    <message>
        <source>The page names the encoding &quot;%1&quot;, which browsers refuse to decode: they show one replacement character (U+FFFD) instead of the page, and so does the body box.</source>
        <extracomment>%1 is the encoding&apos;s name as the page gives it, as hz-gb-2312.</extracomment>
        <translation>La página indica la codificación «%1», que los navegadores se niegan a decodificar: en lugar de la página muestran un único carácter de reemplazo (U+FFFD), y el campo del cuerpo también.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty</source>
        <extracomment>%1 is the file&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>El archivo «%1» está vacío</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. The page is written in the %2 encoding, which this system cannot read</source>
        <extracomment>%1 is the file&apos;s path, %2 the encoding&apos;s name, as shift_jis. No full stop at the end: the error box adds it.</extracomment>
        <translation>No se puede leer el archivo «%1». La página está escrita en la codificación %2, que este sistema no puede leer</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not an HTML page</source>
        <extracomment>%1 is the file&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>El archivo «%1» no es una página HTML</translation>
    </message>
    <message>
        <source>The page&apos;s &lt;title&gt; is never closed, so browsers read all the rest of the page as its title: the title box has it, and the body box is left empty.</source>
        <translation>La etiqueta &lt;title&gt; de la página nunca se cierra, así que los navegadores leen todo el resto de la página como su título: el campo del título lo contiene y el campo del cuerpo queda vacío.</translation>
    </message>
    <message>
        <source>The page is a frameset: browsers show the pages its frames name instead of a body, so the body box has what follows its head.</source>
        <translation>La página es un frameset: los navegadores muestran las páginas que indican sus marcos en lugar de un cuerpo, así que el campo del cuerpo contiene lo que sigue a su cabecera.</translation>
    </message>
    <message>
        <source>The page is too complex to read as a browser does (elements nested more than %1 deep), so its title and body were found by their tags alone.</source>
        <extracomment>%1 is the deepest nesting read, as 512.</extracomment>
        <translation>La página es demasiado compleja para leerla como lo hace un navegador (elementos anidados en más de %1 niveles), así que su título y su cuerpo se han localizado solo por sus etiquetas.</translation>
    </message>
    <message>
        <source>The page is too complex to read as a browser does (more than %1 MiB of memory to read), so its title and body were found by their tags alone.</source>
        <extracomment>%1 is the memory the reading may take, in MiB, as 20.</extracomment>
        <translation>La página es demasiado compleja para leerla como lo hace un navegador (leerla requeriría más de %1 MiB de memoria), así que su título y su cuerpo se han localizado solo por sus etiquetas.</translation>
    </message>
    <message>
        <source>The page is too complex to read as a browser does (more than %1 seconds to read), so its title and body were found by their tags alone.</source>
        <extracomment>%1 is the time the reading may take, in seconds, as 0.4.</extracomment>
        <translation>La página es demasiado compleja para leerla como lo hace un navegador (leerla llevaría más de %1 segundos), así que su título y su cuerpo se han localizado solo por sus etiquetas.</translation>
    </message>
</context>
<context>
    <name>PageWarning</name>
    <message>
        <source>The page leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>La página deja abierto un elemento &lt;%1&gt;, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The page leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>La página deja abierto un elemento &lt;%1&gt;, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The page leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>La página deja sin terminar una etiqueta &lt;%1&gt;, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The page leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>La página deja sin terminar una etiqueta &lt;%1&gt;, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The page leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>La página deja abierto un comentario (&lt;!--), así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The page leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>La página deja su marcado sin terminar, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The page leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>La página deja abierto un elemento &lt;%1&gt;, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The page leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>La página deja abierto un elemento &lt;%1&gt;, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The page leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>La página deja sin terminar una etiqueta &lt;%1&gt;, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The page leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>La página deja sin terminar una etiqueta &lt;%1&gt;, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The page leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>La página deja abierto un comentario (&lt;!--), así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The page leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>La página deja su marcado sin terminar, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The page holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>La página tiene un elemento propio con el id %1, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The page ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>La página termina antes de tiempo el texto que contiene la página nueva, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The page puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>La página coloca un elemento propio dentro de ExitDive, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The page closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>La página cierra un elemento &lt;div&gt; que no abrió, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The page gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>La página tiene su propio onbeforeunload, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The page declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>La página declara una Content-Security-Policy que prohíbe los scripts en línea, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The page declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>La página declara una Content-Security-Policy que prohíbe los estilos en línea, así que el recuadro se mostrará sin su propio aspecto.</translation>
    </message>
    <message>
        <source>The page has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>La página tiene un script que usa %1, así que puede que el pop-up de salida no funcione.</translation>
    </message>
    <message>
        <source>The pop-up message leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>El mensaje del pop-up deja abierto un elemento &lt;%1&gt;, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The pop-up message leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>El mensaje del pop-up deja abierto un elemento &lt;%1&gt;, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The pop-up message leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>El mensaje del pop-up deja sin terminar una etiqueta &lt;%1&gt;, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The pop-up message leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>El mensaje del pop-up deja sin terminar una etiqueta &lt;%1&gt;, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The pop-up message leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>El mensaje del pop-up deja abierto un comentario (&lt;!--), así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The pop-up message leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>El mensaje del pop-up deja su marcado sin terminar, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The pop-up message leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>El mensaje del pop-up deja abierto un elemento &lt;%1&gt;, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The pop-up message leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>El mensaje del pop-up deja abierto un elemento &lt;%1&gt;, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The pop-up message leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>El mensaje del pop-up deja sin terminar una etiqueta &lt;%1&gt;, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The pop-up message leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>El mensaje del pop-up deja sin terminar una etiqueta &lt;%1&gt;, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The pop-up message leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>El mensaje del pop-up deja abierto un comentario (&lt;!--), así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The pop-up message leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>El mensaje del pop-up deja su marcado sin terminar, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The pop-up message holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>El mensaje del pop-up tiene un elemento propio con el id %1, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The pop-up message ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>El mensaje del pop-up termina antes de tiempo el texto que contiene la página nueva, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The pop-up message puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>El mensaje del pop-up coloca un elemento propio dentro de ExitDive, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The pop-up message closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>El mensaje del pop-up cierra un elemento &lt;div&gt; que no abrió, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The pop-up message gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>El mensaje del pop-up le da a la página su propio onbeforeunload, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The pop-up message declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>El mensaje del pop-up declara una Content-Security-Policy que prohíbe los scripts en línea, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The pop-up message declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>El mensaje del pop-up declara una Content-Security-Policy que prohíbe los estilos en línea, así que el recuadro se mostrará sin su propio aspecto.</translation>
    </message>
    <message>
        <source>The pop-up message has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>El mensaje del pop-up tiene un script que usa %1, así que puede que el pop-up de salida no funcione.</translation>
    </message>
    <message>
        <source>The sales page title leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>El título de la página de ventas deja abierto un elemento &lt;%1&gt;, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The sales page title leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>El título de la página de ventas deja abierto un elemento &lt;%1&gt;, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The sales page title leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>El título de la página de ventas deja sin terminar una etiqueta &lt;%1&gt;, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The sales page title leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>El título de la página de ventas deja sin terminar una etiqueta &lt;%1&gt;, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The sales page title leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>El título de la página de ventas deja abierto un comentario (&lt;!--), así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The sales page title leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>El título de la página de ventas deja su marcado sin terminar, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The sales page title leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>El título de la página de ventas deja abierto un elemento &lt;%1&gt;, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The sales page title leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>El título de la página de ventas deja abierto un elemento &lt;%1&gt;, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The sales page title leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>El título de la página de ventas deja sin terminar una etiqueta &lt;%1&gt;, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The sales page title leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>El título de la página de ventas deja sin terminar una etiqueta &lt;%1&gt;, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The sales page title leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>El título de la página de ventas deja abierto un comentario (&lt;!--), así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The sales page title leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>El título de la página de ventas deja su marcado sin terminar, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The sales page title holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>El título de la página de ventas tiene un elemento propio con el id %1, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The sales page title ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>El título de la página de ventas termina antes de tiempo el texto que contiene la página nueva, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The sales page title puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>El título de la página de ventas coloca un elemento propio dentro de ExitDive, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The sales page title closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>El título de la página de ventas cierra un elemento &lt;div&gt; que no abrió, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The sales page title gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>El título de la página de ventas le da a la página su propio onbeforeunload, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The sales page title declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>El título de la página de ventas declara una Content-Security-Policy que prohíbe los scripts en línea, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The sales page title declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>El título de la página de ventas declara una Content-Security-Policy que prohíbe los estilos en línea, así que el recuadro se mostrará sin su propio aspecto.</translation>
    </message>
    <message>
        <source>The sales page title has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>El título de la página de ventas tiene un script que usa %1, así que puede que el pop-up de salida no funcione.</translation>
    </message>
    <message>
        <source>The sales page head leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>La cabecera de la página de ventas deja abierto un elemento &lt;%1&gt;, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The sales page head leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>La cabecera de la página de ventas deja abierto un elemento &lt;%1&gt;, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The sales page head leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>La cabecera de la página de ventas deja sin terminar una etiqueta &lt;%1&gt;, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The sales page head leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>La cabecera de la página de ventas deja sin terminar una etiqueta &lt;%1&gt;, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The sales page head leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>La cabecera de la página de ventas deja abierto un comentario (&lt;!--), así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The sales page head leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>La cabecera de la página de ventas deja su marcado sin terminar, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The sales page head leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>La cabecera de la página de ventas deja abierto un elemento &lt;%1&gt;, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The sales page head leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>La cabecera de la página de ventas deja abierto un elemento &lt;%1&gt;, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The sales page head leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>La cabecera de la página de ventas deja sin terminar una etiqueta &lt;%1&gt;, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The sales page head leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>La cabecera de la página de ventas deja sin terminar una etiqueta &lt;%1&gt;, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The sales page head leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>La cabecera de la página de ventas deja abierto un comentario (&lt;!--), así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The sales page head leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>La cabecera de la página de ventas deja su marcado sin terminar, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The sales page head holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>La cabecera de la página de ventas tiene un elemento propio con el id %1, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The sales page head ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>La cabecera de la página de ventas termina antes de tiempo el texto que contiene la página nueva, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The sales page head puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>La cabecera de la página de ventas coloca un elemento propio dentro de ExitDive, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The sales page head closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>La cabecera de la página de ventas cierra un elemento &lt;div&gt; que no abrió, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The sales page head gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>La cabecera de la página de ventas le da a la página su propio onbeforeunload, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The sales page head declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>La cabecera de la página de ventas declara una Content-Security-Policy que prohíbe los scripts en línea, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The sales page head declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>La cabecera de la página de ventas declara una Content-Security-Policy que prohíbe los estilos en línea, así que el recuadro se mostrará sin su propio aspecto.</translation>
    </message>
    <message>
        <source>The sales page head has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>La cabecera de la página de ventas tiene un script que usa %1, así que puede que el pop-up de salida no funcione.</translation>
    </message>
    <message>
        <source>The sales page body leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>El cuerpo de la página de ventas deja abierto un elemento &lt;%1&gt;, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The sales page body leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>El cuerpo de la página de ventas deja abierto un elemento &lt;%1&gt;, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The sales page body leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>El cuerpo de la página de ventas deja sin terminar una etiqueta &lt;%1&gt;, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The sales page body leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>El cuerpo de la página de ventas deja sin terminar una etiqueta &lt;%1&gt;, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The sales page body leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>El cuerpo de la página de ventas deja abierto un comentario (&lt;!--), así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The sales page body leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>El cuerpo de la página de ventas deja su marcado sin terminar, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The sales page body leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>El cuerpo de la página de ventas deja abierto un elemento &lt;%1&gt;, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The sales page body leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>El cuerpo de la página de ventas deja abierto un elemento &lt;%1&gt;, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The sales page body leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>El cuerpo de la página de ventas deja sin terminar una etiqueta &lt;%1&gt;, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The sales page body leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>El cuerpo de la página de ventas deja sin terminar una etiqueta &lt;%1&gt;, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The sales page body leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>El cuerpo de la página de ventas deja abierto un comentario (&lt;!--), así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The sales page body leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>El cuerpo de la página de ventas deja su marcado sin terminar, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The sales page body holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>El cuerpo de la página de ventas tiene un elemento propio con el id %1, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The sales page body ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>El cuerpo de la página de ventas termina antes de tiempo el texto que contiene la página nueva, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The sales page body puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>El cuerpo de la página de ventas coloca un elemento propio dentro de ExitDive, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The sales page body closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>El cuerpo de la página de ventas cierra un elemento &lt;div&gt; que no abrió, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The sales page body gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>El cuerpo de la página de ventas le da a la página su propio onbeforeunload, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The sales page body declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>El cuerpo de la página de ventas declara una Content-Security-Policy que prohíbe los scripts en línea, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The sales page body declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>El cuerpo de la página de ventas declara una Content-Security-Policy que prohíbe los estilos en línea, así que el recuadro se mostrará sin su propio aspecto.</translation>
    </message>
    <message>
        <source>The sales page body has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>El cuerpo de la página de ventas tiene un script que usa %1, así que puede que el pop-up de salida no funcione.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>El título de la página nueva deja abierto un elemento &lt;%1&gt;, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>El título de la página nueva deja abierto un elemento &lt;%1&gt;, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>El título de la página nueva deja sin terminar una etiqueta &lt;%1&gt;, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>El título de la página nueva deja sin terminar una etiqueta &lt;%1&gt;, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>El título de la página nueva deja abierto un comentario (&lt;!--), así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>El título de la página nueva deja su marcado sin terminar, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>El título de la página nueva deja abierto un elemento &lt;%1&gt;, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>El título de la página nueva deja abierto un elemento &lt;%1&gt;, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>El título de la página nueva deja sin terminar una etiqueta &lt;%1&gt;, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>El título de la página nueva deja sin terminar una etiqueta &lt;%1&gt;, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>El título de la página nueva deja abierto un comentario (&lt;!--), así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>El título de la página nueva deja su marcado sin terminar, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The new page&apos;s title holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>El título de la página nueva tiene un elemento propio con el id %1, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The new page&apos;s title ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>El título de la página nueva termina antes de tiempo el texto que contiene la página nueva, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The new page&apos;s title puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>El título de la página nueva coloca un elemento propio dentro de ExitDive, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The new page&apos;s title closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>El título de la página nueva cierra un elemento &lt;div&gt; que no abrió, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The new page&apos;s title gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>El título de la página nueva le da a la página su propio onbeforeunload, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The new page&apos;s title declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>El título de la página nueva declara una Content-Security-Policy que prohíbe los scripts en línea, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The new page&apos;s title declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>El título de la página nueva declara una Content-Security-Policy que prohíbe los estilos en línea, así que el recuadro se mostrará sin su propio aspecto.</translation>
    </message>
    <message>
        <source>The new page&apos;s title has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>El título de la página nueva tiene un script que usa %1, así que puede que el pop-up de salida no funcione.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>El cuerpo de la página nueva deja abierto un elemento &lt;%1&gt;, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>El cuerpo de la página nueva deja abierto un elemento &lt;%1&gt;, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>El cuerpo de la página nueva deja sin terminar una etiqueta &lt;%1&gt;, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>El cuerpo de la página nueva deja sin terminar una etiqueta &lt;%1&gt;, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>El cuerpo de la página nueva deja abierto un comentario (&lt;!--), así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>El cuerpo de la página nueva deja su marcado sin terminar, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>El cuerpo de la página nueva deja abierto un elemento &lt;%1&gt;, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>El cuerpo de la página nueva deja abierto un elemento &lt;%1&gt;, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>El cuerpo de la página nueva deja sin terminar una etiqueta &lt;%1&gt;, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>El cuerpo de la página nueva deja sin terminar una etiqueta &lt;%1&gt;, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>El cuerpo de la página nueva deja abierto un comentario (&lt;!--), así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>El cuerpo de la página nueva deja su marcado sin terminar, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>The new page&apos;s body holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>El cuerpo de la página nueva tiene un elemento propio con el id %1, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The new page&apos;s body ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>El cuerpo de la página nueva termina antes de tiempo el texto que contiene la página nueva, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The new page&apos;s body puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>El cuerpo de la página nueva coloca un elemento propio dentro de ExitDive, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The new page&apos;s body closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>El cuerpo de la página nueva cierra un elemento &lt;div&gt; que no abrió, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The new page&apos;s body gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>El cuerpo de la página nueva le da a la página su propio onbeforeunload, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The new page&apos;s body declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>El cuerpo de la página nueva declara una Content-Security-Policy que prohíbe los scripts en línea, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>The new page&apos;s body declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>El cuerpo de la página nueva declara una Content-Security-Policy que prohíbe los estilos en línea, así que el recuadro se mostrará sin su propio aspecto.</translation>
    </message>
    <message>
        <source>The new page&apos;s body has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>El cuerpo de la página nueva tiene un script que usa %1, así que puede que el pop-up de salida no funcione.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Tu cambio en la página final deja abierto un elemento &lt;%1&gt;, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Tu cambio en la página final deja abierto un elemento &lt;%1&gt;, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Tu cambio en la página final deja sin terminar una etiqueta &lt;%1&gt;, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Tu cambio en la página final deja sin terminar una etiqueta &lt;%1&gt;, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>Tu cambio en la página final deja abierto un comentario (&lt;!--), así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>Tu cambio en la página final deja su marcado sin terminar, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Tu cambio en la página final deja abierto un elemento &lt;%1&gt;, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Tu cambio en la página final deja abierto un elemento &lt;%1&gt;, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>Tu cambio en la página final deja sin terminar una etiqueta &lt;%1&gt;, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>Tu cambio en la página final deja sin terminar una etiqueta &lt;%1&gt;, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>Tu cambio en la página final deja abierto un comentario (&lt;!--), así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>Tu cambio en la página final deja su marcado sin terminar, así que el recuadro no funcionará.</translation>
    </message>
    <message>
        <source>Your edit of the finished page holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>Tu cambio en la página final tiene un elemento propio con el id %1, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>Your edit of the finished page ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>Tu cambio en la página final termina antes de tiempo el texto que contiene la página nueva, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>Your edit of the finished page puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>Tu cambio en la página final coloca un elemento propio dentro de ExitDive, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>Your edit of the finished page closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>Tu cambio en la página final cierra un elemento &lt;div&gt; que no abrió, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>Your edit of the finished page gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>Tu cambio en la página final le da a la página su propio onbeforeunload, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>Your edit of the finished page declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>Tu cambio en la página final declara una Content-Security-Policy que prohíbe los scripts en línea, así que el pop-up de salida no funcionará.</translation>
    </message>
    <message>
        <source>Your edit of the finished page declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>Tu cambio en la página final declara una Content-Security-Policy que prohíbe los estilos en línea, así que el recuadro se mostrará sin su propio aspecto.</translation>
    </message>
    <message>
        <source>Your edit of the finished page has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>Tu cambio en la página final tiene un script que usa %1, así que puede que el pop-up de salida no funcione.</translation>
    </message>
    <message>
        <source>Your edit of the finished page changes the exit pop-up&apos;s own code, so the exit pop-up may not work.</source>
        <translation>Tu cambio en la página final modifica el código propio del pop-up de salida, así que puede que el pop-up de salida no funcione.</translation>
    </message>
    <message>
        <source>The sales page head hides the page&apos;s charset label from browsers, so they may show its characters wrongly.</source>
        <translation>La cabecera de la página de ventas oculta a los navegadores la indicación de charset de la página, así que puede que muestren mal sus caracteres.</translation>
    </message>
    <message>
        <source>The page no longer holds the exit pop-up.</source>
        <translation>La página ya no contiene el pop-up de salida.</translation>
    </message>
    <message>
        <source>The page is no longer built the way the exit pop-up needs, so it will not work.</source>
        <translation>La página ya no está construida como la necesita el pop-up de salida, así que no funcionará.</translation>
    </message>
    <message>
        <source>The page is too complex to check (elements nested more than %1 deep), so whether the exit pop-up works was not checked.</source>
        <extracomment>%1 is the deepest nesting checked, as 512.</extracomment>
        <translation>La página es demasiado compleja para comprobarla (elementos anidados en más de %1 niveles), así que no se ha comprobado si el pop-up de salida funciona.</translation>
    </message>
    <message>
        <source>The page is too complex to check (more than %1 MiB of memory to read), so whether the exit pop-up works was not checked.</source>
        <extracomment>%1 is the memory the check may take, in MiB, as 20.</extracomment>
        <translation>La página es demasiado compleja para comprobarla (leerla requeriría más de %1 MiB de memoria), así que no se ha comprobado si el pop-up de salida funciona.</translation>
    </message>
    <message>
        <source>The page is too complex to check (more than %1 seconds to read), so whether the exit pop-up works was not checked.</source>
        <extracomment>%1 is the time the check may take, in seconds, as 0.4.</extracomment>
        <translation>La página es demasiado compleja para comprobarla (leerla llevaría más de %1 segundos), así que no se ha comprobado si el pop-up de salida funciona.</translation>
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
        <translation>Leyendo %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open page file</source>
        <translation>Abrir página</translation>
    </message>
</context>
<context>
    <name>SaveTextFile</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2. Its former contents are kept in &quot;%3&quot;, hidden</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop, and %3 the path of the hidden copy of the file&apos;s former contents. No full stop at the end: the error box adds it.</extracomment>
        <translation>No se puede escribir el archivo «%1». %2. Su contenido anterior se conserva en el archivo oculto «%3»</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>No se puede escribir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a folder, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>No se puede crear el archivo «%1». Es una carpeta, no un archivo normal</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a named pipe, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>No se puede crear el archivo «%1». Es una tubería con nombre, no un archivo normal</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a device, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>No se puede crear el archivo «%1». Es un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a socket, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>No se puede crear el archivo «%1». Es un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>No se puede crear el archivo «%1». No es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de Valedix</translation>
    </message>
    <message>
        <source>Brought to you by:</source>
        <translation>Un producto de:</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Copyright © 2026</source>
        <translation>Copyright © 2026</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versión 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TInPageOptionsDialog</name>
    <message>
        <source>In-page box options</source>
        <translation>Opciones del recuadro</translation>
    </message>
    <message>
        <source>How &amp;often:</source>
        <translation>&amp;Frecuencia:</translation>
    </message>
    <message>
        <source>Every page view</source>
        <translation>En cada página vista</translation>
    </message>
    <message>
        <source>Once per visit</source>
        <translation>Una vez por visita</translation>
    </message>
    <message>
        <source>Once every few days</source>
        <translation>Una vez cada X días</translation>
    </message>
    <message>
        <source>&amp;Days between:</source>
        <translation>&amp;Intervalo:</translation>
    </message>
    <message>
        <source> days</source>
        <translation> días</translation>
    </message>
    <message>
        <source>&amp;Top edge:</source>
        <translation>Borde &amp;superior:</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>&amp;Grace period:</source>
        <translation>Periodo de &amp;gracia:</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>&amp;Delay:</source>
        <translation>&amp;Retardo:</translation>
    </message>
    <message>
        <source>Touch screens: a quick &amp;flick back up toward the top</source>
        <translation>Pantallas táctiles: un &amp;deslizamiento rápido hacia arriba</translation>
    </message>
    <message>
        <source>Touch screens: the first &amp;Back shows the box instead of leaving</source>
        <translation>Pantallas táctiles: el primer &amp;Atrás muestra el recuadro en vez de salir</translation>
    </message>
    <message>
        <source>Button &amp;caption:</source>
        <translation>&amp;Texto del botón:</translation>
    </message>
    <message>
        <source>Button &amp;link:</source>
        <translation>&amp;Enlace del botón:</translation>
    </message>
    <message>
        <source>none: the button closes the box</source>
        <translation>ninguno: el botón cierra el recuadro</translation>
    </message>
    <message>
        <source>Tell the page&apos;s own analytics (&amp;events valedix:shown and valedix:closed)</source>
        <translation>&amp;Notificar a la analítica de la página (eventos valedix:shown y valedix:closed)</translation>
    </message>
    <message>
        <source>none: in the page&apos;s language (OK, Aceptar, ОК, 确定…)</source>
        <translation>ninguno: en el idioma de la página (OK, Aceptar, ОК, 确定…)</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Valedix Pro upgrade offer</source>
        <translation>Oferta para pasarte a Valedix Pro</translation>
    </message>
    <message>
        <source>Enter the text here that you wish to show in the initial popup box. This is text only so there is no formatting except line brakes</source>
        <translation>Escribe aquí el texto que quieres mostrar en el pop-up inicial. Es solo texto, así que no lleva formato, salvo los saltos de línea.</translation>
    </message>
    <message>
        <source>Pop-up message</source>
        <translation>Mensaje del pop-up</translation>
    </message>
    <message>
        <source>Also show this message inside the page when a visitor is about to leave</source>
        <translation>Mostrar también este mensaje en la página cuando el visitante vaya a salir</translation>
    </message>
    <message>
        <source>In-page box options...</source>
        <translation>Opciones del recuadro...</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Atrás</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Pásate a Pro</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>TStep2</name>
    <message>
        <source>Copy and paste the title of your main HTML sales page from between the &lt;title&gt; and &lt;/title&gt; tags here:</source>
        <translation>Pega aquí el título de tu página de ventas, el texto entre las etiquetas &lt;title&gt; y &lt;/title&gt;:</translation>
    </message>
    <message>
        <source>Sales page title</source>
        <translation>Título de la página de ventas</translation>
    </message>
    <message>
        <source>Fills the sales page title, head and body from a saved HTML page</source>
        <translation>Rellena el título, la cabecera y el cuerpo de la página de ventas a partir de una página HTML guardada</translation>
    </message>
    <message>
        <source>Open page file...</source>
        <translation>Abrir página...</translation>
    </message>
    <message>
        <source>Optional: paste everything before the body of your sales page here, from &lt;!DOCTYPE&gt; to the &lt;body&gt; tag, so that the page keeps its styles and settings:</source>
        <translation>Opcional: pega aquí todo lo que va antes del cuerpo de tu página de ventas, desde &lt;!DOCTYPE&gt; hasta la etiqueta &lt;body&gt;, para que la página conserve sus estilos y ajustes:</translation>
    </message>
    <message>
        <source>Sales page head</source>
        <translation>Cabecera de la página de ventas</translation>
    </message>
</context>
<context>
    <name>TStep3</name>
    <message>
        <source>Copy and paste everything from between the &lt;body&gt; and &lt;/body&gt; tags of your main sales page. This can be any HTML you want just as you would with any other web page.</source>
        <translation>Copia y pega todo lo que está entre las etiquetas &lt;body&gt; y &lt;/body&gt; de tu página de ventas. Puede ser cualquier HTML, igual que en cualquier otra página web.</translation>
    </message>
    <message>
        <source>Sales page body</source>
        <translation>Cuerpo de la página de ventas</translation>
    </message>
    <message>
        <source>Clear text box</source>
        <translation>Vaciar campo</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Pegar</translation>
    </message>
</context>
<context>
    <name>TStep4</name>
    <message>
        <source>Please select one of the options below:</source>
        <translation>Elige una de las opciones siguientes:</translation>
    </message>
    <message>
        <source>Place your new HTML page title here:</source>
        <translation>Título de la página nueva:</translation>
    </message>
    <message>
        <source>Place your new HTML page body here:</source>
        <translation>Cuerpo de la página nueva:</translation>
    </message>
    <message>
        <source>Same page behind the pop-up</source>
        <translation>Misma página detrás del pop-up</translation>
    </message>
    <message>
        <source>Select this option if you wish your same html page to remain behind the popup</source>
        <translation>Mantener la misma página detrás del pop-up</translation>
    </message>
    <message>
        <source>Select this if you wish to have new HTML load on the page behind your exit popup</source>
        <translation>Cargar una página nueva detrás del pop-up de salida</translation>
    </message>
    <message>
        <source>New page title</source>
        <translation>Título de la página nueva</translation>
    </message>
    <message>
        <source>New page body</source>
        <translation>Cuerpo de la página nueva</translation>
    </message>
    <message>
        <source>Fills the new page title and body from a saved HTML page</source>
        <translation>Rellena el título y el cuerpo de la página nueva a partir de una página HTML guardada</translation>
    </message>
    <message>
        <source>Open page file...</source>
        <translation>Abrir página...</translation>
    </message>
</context>
<context>
    <name>TStep5</name>
    <message>
        <source>Use the &quot;Copy to Clipboard&quot; button to copy all code and then paste it into your favorite HTML editor. You can also use the &quot;Save to HTML File...&quot; button to simply save the entire page which you can then upload to your server.</source>
        <translation>Usa el botón «Copiar todo» para copiar todo el código y pégalo luego en tu editor HTML favorito. También puedes usar el botón «Guardar como HTM...» para guardar sin más la página entera y subirla después a tu servidor.</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar todo</translation>
    </message>
    <message>
        <source>Finished page</source>
        <translation>Página final</translation>
    </message>
    <message>
        <source>Save to HTM file...</source>
        <translation>Guardar como HTM...</translation>
    </message>
    <message>
        <source>Shows the finished page in the web browser</source>
        <translation>Muestra la página final en el navegador web</translation>
    </message>
    <message>
        <source>Preview in Browser</source>
        <translation>Ver en el navegador</translation>
    </message>
</context>
<context>
    <name>valedix::TInPageOptionsDialog</name>
    <message>
        <source>The link must be a web address that starts with http:// or https:// and has no spaces, such as https://www.example.com/offer.html. Leave it empty for a button that only closes the box.</source>
        <translation>El enlace debe ser una dirección web que empiece por http:// o https:// y no tenga espacios, por ejemplo https://www.example.com/offer.html. Déjalo vacío para un botón que solo cierre el recuadro.</translation>
    </message>
</context>
<context>
    <name>valedix::TMainForm</name>
    <message>
        <source>HTML documents (*.htm *.html)</source>
        <translation>Documentos HTML (*.htm *.html)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>the pop-up message</source>
        <translation>el mensaje del pop-up</translation>
    </message>
    <message>
        <source>the in-page box&apos;s options</source>
        <translation>las opciones del recuadro</translation>
    </message>
    <message>
        <source>the sales page body</source>
        <translation>el cuerpo de la página de ventas</translation>
    </message>
    <message>
        <source>the page behind the pop-up</source>
        <translation>la página detrás del pop-up</translation>
    </message>
    <message>
        <source>&amp;Produce &gt;</source>
        <translation>&amp;Generar &gt;</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Siguiente &gt;</translation>
    </message>
    <message>
        <source>Step %1.</source>
        <extracomment>The caption on the tab of a step of the wizard; %1 is its number, 1 to 5.</extracomment>
        <translation>Paso %1.</translation>
    </message>
    <message>
        <source>The title has characters that Western European (Windows-1252) lacks, so the whole page is saved as UTF-8.</source>
        <translation>El título tiene caracteres que no existen en la codificación Europeo occidental (Windows-1252), así que toda la página se guarda en UTF-8.</translation>
    </message>
    <message>
        <source>The file is saved in Western European (Windows-1252), as the page says; the copy on the clipboard says UTF-8, as editors save what is pasted into them.</source>
        <translation>El archivo se guarda en Europeo occidental (Windows-1252), como indica la página; la copia del portapapeles indica UTF-8, porque los editores guardan así lo que se pega en ellos.</translation>
    </message>
    <message>
        <source>Open page file</source>
        <translation>Abrir página</translation>
    </message>
    <message>
        <source>This page was made with Valedix: its message, its sales page and the new page behind the pop-up are back in their boxes.</source>
        <translation>Esta página se creó con Valedix: su mensaje, su página de ventas y la página nueva detrás del pop-up vuelven a estar en sus campos.</translation>
    </message>
    <message>
        <source>This page was made with Valedix: its message, its sales page (the same page behind the pop-up) are back in their boxes.</source>
        <translation>Esta página se creó con Valedix: su mensaje y su página de ventas (la misma página detrás del pop-up) vuelven a estar en sus campos.</translation>
    </message>
    <message>
        <source>It was changed by hand, and %1 could not be read back.</source>
        <extracomment>%1 lists what was lost, such as &quot;the pop-up message and the sales page body&quot;.</extracomment>
        <translation>La página se modificó a mano y no fue posible recuperar %1.</translation>
    </message>
    <message>
        <source>You edited the finished page, and the boxes have changed since it was made. Make it again from the boxes, replacing your edits?</source>
        <translation>Has editado la página final y los campos han cambiado desde que se generó. ¿Generarla de nuevo a partir de los campos y reemplazar tus cambios?</translation>
    </message>
    <message>
        <source>&amp;Replace my edits</source>
        <translation>&amp;Reemplazar mis cambios</translation>
    </message>
    <message>
        <source>&amp;Keep my edits</source>
        <translation>&amp;Conservar mis cambios</translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation>Empezar de cero</translation>
    </message>
    <message>
        <source>Your work from last time is back in the boxes. Clear them all and start with an empty page.</source>
        <translation>Tu trabajo de la última vez vuelve a estar en los campos. Vacíalos todos y empieza con una página vacía.</translation>
    </message>
    <message>
        <source>Cannot keep your work in &quot;%1&quot;.</source>
        <translation>No se puede guardar tu trabajo en «%1».</translation>
    </message>
    <message>
        <source>Clear every box and start again at step 1?</source>
        <translation>¿Vaciar todos los campos y volver a empezar en el paso 1?</translation>
    </message>
</context>
</TS>
