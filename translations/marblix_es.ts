<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pl_PL">
<context>
    <name>Board</name>
    <message>
        <source>puste pole</source>
        <translation>casilla vacía</translation>
    </message>
    <message>
        <source>czerwona kulka</source>
        <translation>bola roja</translation>
    </message>
    <message>
        <source>zielona kulka</source>
        <translation>bola verde</translation>
    </message>
    <message>
        <source>niebieska kulka</source>
        <translation>bola azul</translation>
    </message>
    <message>
        <source>żółta kulka</source>
        <translation>bola amarilla</translation>
    </message>
    <message>
        <source>fioletowa kulka</source>
        <translation>bola morada</translation>
    </message>
    <message>
        <source>turkusowa kulka</source>
        <translation>bola turquesa</translation>
    </message>
    <message>
        <source>biała kulka</source>
        <translation>bola blanca</translation>
    </message>
    <message>
        <source>czarna kulka</source>
        <translation>bola negra</translation>
    </message>
    <message>
        <source>Plansza %1 × %2</source>
        <translation>Tablero %1 × %2</translation>
    </message>
    <message>
        <source>kolumna %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>wiersz %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>wiersz %1, kolumna %2, %3</source>
        <translation>fila %1, columna %2, %3</translation>
    </message>
    <message>
        <source>, zaznaczona</source>
        <translation>, elegida</translation>
    </message>
</context>
<context>
    <name>BonusHelp</name>
    <message>
        <source>W grze treningowej nie ma losowania: kliknięcie tylko zabiera 3 pkt bomby. Linia, która dałaby ten bonus, dodaje punkt bomby.</source>
        <translation>En la práctica no hay sorteo: un clic solo quita 3 puntos de bomba. Una línea que daría este bonus añade un punto de bomba.</translation>
    </message>
    <message>
        <source>Kliknij, aby losować (3 pkt bomby, jeśli je masz): dobry albo zły los. Zdobywasz go za 6 kulek w jednym ruchu albo za 15 do 18; zdobyty ponownie dodaje &quot;?&quot; i punkt bomby.</source>
        <translation>Haz clic para sortear (3 puntos de bomba, si los tienes): buena o mala suerte. Lo ganas con 6 bolas en un movimiento, o con 15 a 18; ganado otra vez, añade un «?» y un punto de bomba.</translation>
    </message>
    <message>
        <source>Kliknij, aby uzbroić bombę (1 pkt), potem pole na planszy, aby strzelić; drugie kliknięcie bomby otwiera sklep bonusów. Punkty bomby dostajesz, gdy linia da Ci bonus losowy, który już masz; Super Bonus daje 9.</source>
        <translation>Haz clic para armar la bomba (1 punto) y luego en una casilla del tablero para disparar; un segundo clic en la bomba abre la tienda de bonus. Consigues puntos de bomba cuando una línea te da un bonus Azar que ya tienes; el Super Bonus da 9.</translation>
    </message>
    <message>
        <source>Kliknij, a kulki z podglądu zostaną wylosowane od nowa. Zdobywasz go za 7 kulek w jednym ruchu albo za 15 do 18.</source>
        <translation>Haz clic y las bolas de la vista previa se sortean de nuevo. Lo ganas con 7 bolas en un movimiento, o con 15 a 18.</translation>
    </message>
    <message>
        <source>Kliknij, a po dwóch następnych ruchach nie spadną nowe kulki. Zdobywasz go za 8 kulek w jednym ruchu albo za 16 do 18.</source>
        <translation>Haz clic y tras tus dos próximos movimientos no caerán bolas nuevas. Lo ganas con 8 bolas en un movimiento, o con 16 a 18.</translation>
    </message>
    <message>
        <source>Kliknij, aby cofnąć ostatni ruch. Zdobywasz go za 9 kulek w jednym ruchu albo za 16 do 18.</source>
        <translation>Haz clic para deshacer el último movimiento. Lo ganas con 9 bolas en un movimiento, o con 16 a 18.</translation>
    </message>
    <message>
        <source>Kliknij, aby usunąć z planszy wszystkie kulki koloru pokazanego obok. Zdobywasz go za 10 kulek w jednym ruchu albo za 16 do 18.</source>
        <translation>Haz clic para quitar del tablero todas las bolas del color que se ve al lado. Lo ganas con 10 bolas en un movimiento, o con 16 a 18.</translation>
    </message>
    <message>
        <source>Kliknij, a potem kulkę na planszy, aby ją skasować; liczba obok mówi, ile razy jeszcze. Trzy kasowania zdobywasz za 11 kulek w jednym ruchu albo za 17 lub 18.</source>
        <translation>Haz clic y luego en una bola del tablero para borrarla; el número de al lado dice cuántas veces más. Ganas tres borrados con 11 bolas en un movimiento, o con 17 o 18.</translation>
    </message>
    <message>
        <source>Działa sam od chwili zdobycia: przez 3:00 punkty liczą się razy 3; obok widać, ile czasu zostało. Zdobywasz go za 12 kulek w jednym ruchu albo za 18.</source>
        <translation>Funciona solo desde que lo ganas: durante 3:00 los puntos cuentan triple; al lado se ve el tiempo que queda. Lo ganas con 12 bolas en un movimiento, o con 18.</translation>
    </message>
    <message>
        <source>Działa sam od chwili zdobycia: przez 0:30 znikają już linie z 4 kulek; obok widać, ile czasu zostało. Zdobywasz go za dokładnie 13 kulek w jednym ruchu.</source>
        <translation>Funciona solo desde que lo ganas: durante 0:30 ya desaparecen las líneas de 4 bolas; al lado se ve el tiempo que queda. Lo ganas con exactamente 13 bolas en un movimiento.</translation>
    </message>
    <message>
        <source>Działa sam od chwili zdobycia: przez 3:00 spadają czarne kulki, które pasują do każdego koloru. Zdobywasz go za 14 do 18 kulek w jednym ruchu.</source>
        <translation>Funciona solo desde que lo ganas: durante 3:00 caen bolas negras, que valen por cualquier color. Lo ganas con 14 a 18 bolas en un movimiento.</translation>
    </message>
    <message>
        <source>Kliknij, aby dostać wszystkie bonusy naraz. Zdobywasz go za 19 lub więcej kulek w jednym ruchu.</source>
        <translation>Haz clic para recibir todos los bonus a la vez. Lo ganas con 19 bolas o más en un movimiento.</translation>
    </message>
</context>
<context>
    <name>BonusShop</name>
    <message>
        <source>Inne Kolory</source>
        <translation>Otros colores</translation>
    </message>
    <message>
        <source>Dwa Ruchy</source>
        <translation>Dos movimientos</translation>
    </message>
    <message>
        <source>Cofnij Ruch</source>
        <translation>Deshacer jugada</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>x3</source>
        <translation>x3</translation>
    </message>
    <message>
        <source>OOOO</source>
        <translation>OOOO</translation>
    </message>
    <message>
        <source>Czarna</source>
        <translation>Negra</translation>
    </message>
    <message>
        <source>Sklep otwarty: kliknij zapalony bonus, aby go kupić, albo pole na planszy, aby strzelić. Kolejne kliknięcie bomby losuje kolor od nowa.</source>
        <translation>Tienda abierta: haz clic en un bonus encendido para comprarlo o en una casilla del tablero para disparar. Otro clic en la bomba vuelve a sortear el color.</translation>
    </message>
    <message>
        <source>Bomba uzbrojona: kliknij pole na planszy, aby strzelić, albo bombę jeszcze raz, aby otworzyć sklep bonusów.</source>
        <translation>Bomba armada: haz clic en una casilla del tablero para disparar o una vez más en la bomba para abrir la tienda de bonus.</translation>
    </message>
    <message>
        <source>Gdy bomba jest uzbrojona, losować nie można.</source>
        <translation>Mientras la bomba está armada no se puede sortear.</translation>
    </message>
    <message>
        <source>Sklep: ten bonus już masz, więc go nie kupisz.</source>
        <translation>Tienda: ya tienes este bonus, así que no puedes comprarlo.</translation>
    </message>
    <message numerus="yes">
        <source>Sklep: kliknij, aby kupić %1 za %n pkt bomby (masz %2).</source>
        <translation>
            <numerusform>Tienda: haz clic para comprar %1 por %n punto de bomba (tienes %2).</numerusform>
            <numerusform>Tienda: haz clic para comprar %1 por %n puntos de bomba (tienes %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sklep: %1 kosztuje %n pkt bomby, a masz %2.</source>
        <translation>
            <numerusform>Tienda: %1 cuesta %n punto de bomba y tienes %2.</numerusform>
            <numerusform>Tienda: %1 cuesta %n puntos de bomba y tienes %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EndGame</name>
    <message>
        <source>Zakończyć tę grę i zacząć nową?</source>
        <translation>¿Terminar esta partida y empezar otra?</translation>
    </message>
    <message>
        <source>Punkty i bonusy tej gry przepadną.</source>
        <translation>Se perderán los puntos y los bonus de esta partida.</translation>
    </message>
    <message>
        <source>Nowa gra</source>
        <translation>Partida nueva</translation>
    </message>
    <message>
        <source>Graj dalej</source>
        <translation>Seguir jugando</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Black End</source>
        <translation>Black End</translation>
    </message>
    <message>
        <source>END ALL BONUS</source>
        <translation>END ALL BONUS</translation>
    </message>
    <message>
        <source>Inne Kolory</source>
        <translation>Otros colores</translation>
    </message>
    <message>
        <source>Dwa Ruchy</source>
        <translation>Dos movimientos</translation>
    </message>
    <message>
        <source>Cofnij Ruch</source>
        <translation>Deshacer jugada</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Skasuj x0</source>
        <translation>Borrar x0</translation>
    </message>
    <message>
        <source>Czarna</source>
        <translation>Negra</translation>
    </message>
    <message>
        <source>Super Bonus !!!</source>
        <translation>Super Bonus !!!</translation>
    </message>
    <message>
        <source>RESTART</source>
        <translation>RESTART</translation>
    </message>
    <message>
        <source>Jeszcze jedno losowanie, z najlepszymi szansami</source>
        <translation>Otro sorteo, con las mejores probabilidades</translation>
    </message>
    <message>
        <source>Bonus: zmień nadchodzące kolory</source>
        <translation>Bonus: cambiar los próximos colores</translation>
    </message>
    <message>
        <source>Bonus: dwa ruchy bez nowych kulek</source>
        <translation>Bonus: dos movimientos sin bolas nuevas</translation>
    </message>
    <message>
        <source>Bonus: cofnij ostatni ruch</source>
        <translation>Bonus: deshacer el último movimiento</translation>
    </message>
    <message>
        <source>Bonus: usuń kulki jednego koloru</source>
        <translation>Bonus: quitar las bolas de un color</translation>
    </message>
    <message>
        <source>Trzy kasowania dowolnej kulki</source>
        <translation>Tres borrados de una bola cualquiera</translation>
    </message>
    <message>
        <source>Punkty razy 3 przez 3:00</source>
        <translation>Puntos por 3 durante 3:00</translation>
    </message>
    <message>
        <source>4 kulki wystarczą przez 0:30</source>
        <translation>Bastan 4 bolas durante 0:30</translation>
    </message>
    <message>
        <source>Czarne kulki jeszcze przez 3:00</source>
        <translation>Bolas negras durante 3:00 más</translation>
    </message>
    <message>
        <source>Wszystkie bonusy przepadły</source>
        <translation>Se acabaron todos los bonus</translation>
    </message>
    <message>
        <source>Trzy nowe kulki na planszy</source>
        <translation>Tres bolas nuevas en el tablero</translation>
    </message>
    <message>
        <source>Koniec gry za 3:00</source>
        <translation>La partida termina en 3:00</translation>
    </message>
    <message>
        <source>Wynik podwojony</source>
        <translation>Puntuación doblada</translation>
    </message>
    <message>
        <source>Wynik o połowę mniejszy</source>
        <translation>Puntuación a la mitad</translation>
    </message>
    <message>
        <source>Wynik wyzerowany</source>
        <translation>Puntuación a cero</translation>
    </message>
    <message>
        <source>Punkty dla Ciebie</source>
        <translation>Puntos para ti</translation>
    </message>
    <message>
        <source>Punkty stracone</source>
        <translation>Puntos perdidos</translation>
    </message>
    <message>
        <source>Lista Online niedostępna</source>
        <translation>Lista Online no disponible</translation>
    </message>
    <message>
        <source>Koniec czasu!</source>
        <translation>¡Se acabó el tiempo!</translation>
    </message>
    <message>
        <source>Koniec gry</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>Wynik: %1</source>
        <translation>Puntuación: %1</translation>
    </message>
    <message>
        <source>Nowy rekord!</source>
        <translation>¡Nuevo récord!</translation>
    </message>
    <message>
        <source>%1. miejsce w tabeli</source>
        <translation>Puesto %1 de la tabla</translation>
    </message>
</context>
<context>
    <name>KeyHelpPanel</name>
    <message>
        <source>Klawisze</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Klawisze: strzałki – ramka na planszy, Spacja/Enter – kliknięcie, Esc – ukryj ramkę, Ctrl+N – nowa gra, Ctrl+Q – zamknij, F11 – pełny ekran, F – FPS</source>
        <translation>Teclas: flechas – marco en el tablero, Espacio/Intro – clic, Esc – ocultar el marco, Ctrl+N – partida nueva, Ctrl+Q – salir, F11 – pantalla completa, F – FPS</translation>
    </message>
    <message>
        <source>, F1 lub przycisk ? – zasady gry</source>
        <translation>, F1 o el botón ? – reglas del juego</translation>
    </message>
    <message>
        <source>ramka na planszy</source>
        <translation>marco en el tablero</translation>
    </message>
    <message>
        <source>Spacja</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>kliknięcie</source>
        <translation>clic</translation>
    </message>
    <message>
        <source>ukryj ramkę</source>
        <translation>ocultar el marco</translation>
    </message>
    <message>
        <source>zasady gry</source>
        <translation>reglas del juego</translation>
    </message>
    <message>
        <source>nowa gra</source>
        <translation>partida nueva</translation>
    </message>
    <message>
        <source>zamknij</source>
        <translation>salir</translation>
    </message>
    <message>
        <source>pełny ekran</source>
        <translation>pantalla completa</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Gratulacje!</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <source>Czas</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Liczba osób Online: </source>
        <translation>Jugadores en línea: </translation>
    </message>
    <message>
        <source>Błąd podczas wysyłania wyniku - spróbuj ponownie później</source>
        <translation>Error al enviar las puntuaciones: inténtalo de nuevo más tarde</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Wyniki Wysłane - Chcesz zobaczyć Top Liste?</source>
        <translation>Puntuaciones enviadas. ¿Quieres ver la Top List?</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Aby wysłać Swoje wyniki musisz wpisać się na pierwszym miejscu w swojej grze</source>
        <translation>Para enviar tus puntuaciones tienes que estar en el primer puesto de tu propio juego</translation>
    </message>
    <message>
        <source>Naciśnij &gt;OK&lt; jeżeli chcesz skasować wszystkie wyniki w grze!!!</source>
        <translation>¡¡¡Pulsa &gt;OK&lt; si quieres borrar todas las puntuaciones del juego!!!</translation>
    </message>
    <message>
        <source>Naciśnij &gt;OK&lt; jeżeli chcesz skasować wyniki w grze o liczbie kulek: </source>
        <translation>Pulsa &gt;OK&lt; si quieres borrar las puntuaciones del juego con este número de colores de bolas: </translation>
    </message>
</context>
<context>
    <name>PhotoPicker</name>
    <message>
        <source>Zdjęcia PNG i JPEG</source>
        <translation>Imágenes PNG y JPEG</translation>
    </message>
</context>
<context>
    <name>PlayerSession</name>
    <message>
        <source>Nie udało się zapisać ustawień gry w pliku:
%1

Gra działa dalej, ale zmiany nie zostaną zapamiętane.</source>
        <translation>No se pudo guardar la configuración del juego en el archivo:
%1

El juego sigue, pero los cambios no se recordarán.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać zdjęcia gracza:
%1

Gra działa dalej, ale zdjęcia nie zostaną zapamiętane.</source>
        <translation>No se pudo guardar la foto del jugador:
%1

El juego sigue, pero las fotos no se recordarán.</translation>
    </message>
    <message>
        <source>Nie udało się odczytać zdjęcia:
%1

Gra pokazuje domyślny portret; plik zostaje bez zmian.</source>
        <translation>No se pudo leer la foto:
%1

El juego muestra el retrato predeterminado; el archivo queda como está.</translation>
    </message>
    <message>
        <source>Nie udało się utworzyć folderu danych gry:
%1

Gra działa dalej, ale zdjęcia graczy nie zostaną zapamiętane.</source>
        <translation>No se pudo crear la carpeta de datos del juego:
%1

El juego sigue, pero las fotos de los jugadores no se recordarán.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać gry w pliku:
%1

Jeśli gra zamknie się teraz, rozgrywka i zmiany ustawień zostaną utracone. Zwolnij plik (na przykład zwolnij miejsce na dysku lub przywróć prawo zapisu) i spróbuj ponownie, albo wróć do gry: zostaje ona w pamięci.</source>
        <translation>No se pudo guardar la partida en el archivo:
%1

Si el juego se cierra ahora, se perderán la partida en curso y los cambios de configuración. Libera el archivo (por ejemplo, libera espacio en disco o restablece el permiso de escritura) y vuelve a intentarlo, o vuelve al juego: sigue en memoria.</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Spróbuj ponownie</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Wróć do gry</source>
        <translation>Volver al juego</translation>
    </message>
    <message>
        <source>Zamknij bez zapisu</source>
        <translation>Cerrar sin guardar</translation>
    </message>
    <message>
        <source>Poprzednie uruchomienie gry nie doszło do końca.

Gra ma teraz wbudowany wygląd i kulki. Twój wybór skórki i kulek pozostaje zapisany: wybierz je ponownie w ustawieniach, gdy zechcesz.</source>
        <translation>El último inicio del juego no llegó a terminar.

El juego tiene ahora su aspecto y sus bolas integrados. Tu elección de skin y de bolas sigue guardada: vuelve a elegirlos en la configuración cuando quieras.</translation>
    </message>
    <message>
        <source>Obejrzyj tę grę w przeglądarce</source>
        <translation>Ver esta partida en el navegador</translation>
    </message>
    <message>
        <source>Otwiera w przeglądarce powtórkę tego wyniku, sprawdzoną przez serwer wyników.</source>
        <translation>Abre en tu navegador la repetición de este resultado, tal como la comprobó el servidor de puntuaciones.</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Gość</source>
        <translation>Invitado</translation>
    </message>
    <message>
        <source>Gracz%1</source>
        <translation>Jugador%1</translation>
    </message>
</context>
<context>
    <name>SingleGame</name>
    <message>
        <source>Nie udało się założyć blokady gier zapisanych w folderze:
%1
(%2)

Gra działa, ale drugie uruchomienie gry nie zostanie zauważone.</source>
        <translation>No se pudieron bloquear las partidas guardadas en la carpeta:
%1
(%2)

El juego funciona, pero no se notará un segundo inicio del juego.</translation>
    </message>
    <message>
        <source>Gry zapisane w folderze:
%1
są zajęte przez grę, która nie odpowiada na tym komputerze (może działa na innym komputerze).

Gra działa mimo to; gra zamknięta jako ostatnia zapisze swoją rozgrywkę.</source>
        <translation>Las partidas guardadas en la carpeta:
%1
están ocupadas por un juego que no responde en este ordenador (quizá funciona en otro ordenador).

El juego funciona de todos modos; el juego que se cierre el último guardará su partida.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Gram od nowa !</source>
        <translation>¡Otra vez!</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Teraz Ty zagraj</source>
        <translation>Ahora juegas tú</translation>
    </message>
    <message>
        <source>Zmień Gracza</source>
        <translation>Cambiar de jugador</translation>
    </message>
    <message>
        <source>Schowaj się bo idzie szef !</source>
        <translation>¡Escóndete, que viene el jefe!</translation>
    </message>
    <message>
        <source>Schowaj</source>
        <translation>Esconder</translation>
    </message>
    <message>
        <source>Obraz na całym ekranie</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Wyłącz gre :-(</source>
        <translation>Salir del juego :-(</translation>
    </message>
    <message>
        <source>Zasady gry (F1)</source>
        <translation>Reglas del juego (F1)</translation>
    </message>
    <message>
        <source>Zmień ustawienia gry</source>
        <translation>Cambiar la configuración del juego</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Zmień nadchodzące kolory!</source>
        <translation>¡Cambia los próximos colores!</translation>
    </message>
    <message>
        <source>Wykonaj dwa ruchy!</source>
        <translation>¡Haz dos movimientos!</translation>
    </message>
    <message>
        <source>Cofnij ostatni ruch</source>
        <translation>Deshaz el último movimiento</translation>
    </message>
    <message>
        <source>Usuń wszystkie kulki <byte value="xd"/>
o podanym kolorze z planszy!</source>
        <translation>Quita todas las bolas </translation>
    </message>
    <message>
        <source>Skasuj jedną dowolną kulkę</source>
        <translation>Borra una bola cualquiera</translation>
    </message>
    <message>
        <source>Wszystkie zdobywane punkty mnożone przez 3!</source>
        <translation>¡Todos los puntos que ganes se multiplican por 3!</translation>
    </message>
    <message>
        <source>4 kulki wystarczą do zniknięcia</source>
        <translation>Bastan 4 bolas para desaparecer</translation>
    </message>
    <message>
        <source>Kulka &quot;czarna&quot; zastępuje<byte value="xd"/>
dowolną kulkę</source>
        <translation>La bola «negra» sustituye</translation>
    </message>
    <message>
        <source>Punkty: %1</source>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source>Następna kulka %1: %2</source>
        <translation>Siguiente bola %1: %2</translation>
    </message>
    <message>
        <source>Bonus losowy: %1</source>
        <translation>Bonus Azar: %1</translation>
    </message>
    <message>
        <source>Bomba, punkty bomby: %1</source>
        <translation>Bomba, puntos de bomba: %1</translation>
    </message>
    <message>
        <source>Kolor do usunięcia: %1</source>
        <translation>Color que quitar: %1</translation>
    </message>
    <message>
        <source>Kolor bomby: %1</source>
        <translation>Color de la bomba: %1</translation>
    </message>
    <message>
        <source>Wyniki online</source>
        <translation>Puntuaciones en línea</translation>
    </message>
    <message>
        <source>Wyniki wszystkich graczy</source>
        <translation>Puntuaciones de todos los jugadores</translation>
    </message>
    <message>
        <source>Wyniki gracza %1</source>
        <translation>Puntuaciones de %1</translation>
    </message>
    <message>
        <source>Lista wyników</source>
        <translation>Lista de puntuaciones</translation>
    </message>
    <message>
        <source>Koniec gry, wynik: %1.</source>
        <translation>Fin de la partida, puntuación: %1.</translation>
    </message>
    <message>
        <source>Nowy najlepszy wynik!</source>
        <translation>¡Nueva mejor puntuación!</translation>
    </message>
    <message>
        <source>Wynik w tabeli.</source>
        <translation>La puntuación entra en la tabla.</translation>
    </message>
    <message>
        <source>Punkty: +%1</source>
        <translation>Puntos: +%1</translation>
    </message>
    <message>
        <source>Bonus losowy:<byte value="xd"/>
? małe szanse na dobry bonus<byte value="xd"/>
?? szanse 50/50<byte value="xd"/>
??? duże szanse na dobry bonus!</source>
        <translation>Bonus Azar:</translation>
    </message>
    <message>
        <source>Kasuj po bokach, w górze i w dół<byte value="xd"/>
wylosowany kolor!</source>
        <translation>Borra el color sorteado a los lados,</translation>
    </message>
    <message>
        <source>Wszystkie bonusy!</source>
        <translation>¡Todos los bonus!</translation>
    </message>
    <message>
        <source>Poziom normalny (7 kolorów kulek, bonusy)</source>
        <translation>Nivel normal (7 colores de bolas, bonus)</translation>
    </message>
    <message>
        <source>Poziom treningowy (5 kolorów kulek, gra 10 minut)</source>
        <translation>Nivel de práctica (5 colores de bolas, partida de 10 minutos)</translation>
    </message>
    <message>
        <source>Poziom dla dzieci (3 kolory kulek, brak bonusów)</source>
        <translation>Nivel infantil (3 colores de bolas, sin bonus)</translation>
    </message>
    <message>
        <source>Zegar: %1</source>
        <translation>Reloj: %1</translation>
    </message>
    <message>
        <source>Na poziomie dla dzieci nie ma bonusów.

Układaj linie z pięciu kulek tego samego koloru!</source>
        <translation>El nivel infantil no tiene bonus.

¡Alinea cinco bolas del mismo color!</translation>
    </message>
</context>
<context>
    <name>TFormInfo</name>
    <message>
        <source>Marblix – Informacje</source>
        <translation>Marblix – Acerca de</translation>
    </message>
    <message>
        <source>Strona domowa gry</source>
        <translation>Página principal del juego</translation>
    </message>
    <message>
        <source>Otwiera stronę gry w przeglądarce</source>
        <translation>Abre la página del juego en el navegador</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TFormRules</name>
    <message>
        <source>Jak wykonać ruch</source>
        <translation>Cómo se hace un movimiento</translation>
    </message>
    <message>
        <source>Wybór zmienisz, klikając inną kulkę. Ruch, który nie ułożył żadnej linii, sprowadza nowe kulki: trzy kulki z podglądu spadają na losowe wolne pola.</source>
        <translation>Cambias la elección haciendo clic en otra bola. Un movimiento que no formó ninguna línea trae bolas nuevas: las tres bolas de la vista previa caen en casillas libres al azar.</translation>
    </message>
    <message>
        <source>Linie i punkty</source>
        <translation>Líneas y puntos</translation>
    </message>
    <message>
        <source>Pięć lub więcej kulek jednego koloru w rzędzie, w kolumnie albo na ukos znika z planszy, gdy linię ułoży przesunięta kulka. Każda kulka linii jest warta 2 punkty: pięć kulek daje 10 punktów, sześć – 12.</source>
        <translation>Cinco o más bolas de un color en fila, en columna o en diagonal desaparecen del tablero cuando la bola movida completa la línea. Cada bola de la línea vale 2 puntos: cinco bolas dan 10 puntos; seis, 12.</translation>
    </message>
    <message>
        <source>Jeśli przesunięta kulka ułoży kilka linii naraz, liczą się kulki wszystkich tych linii, a sama przesunięta kulka raz w każdej z nich. Ruch, który ułożył linię, nie sprowadza nowych kulek.</source>
        <translation>Si la bola movida completa varias líneas a la vez, cuentan las bolas de todas esas líneas, y la propia bola movida una vez en cada una. Un movimiento que formó una línea no trae bolas nuevas.</translation>
    </message>
    <message>
        <source>Linia ułożona przez spadające kulki też znika (i może dać bonus), ale nie daje punktów.</source>
        <translation>Una línea formada por bolas que caen también desaparece (y puede dar un bonus), pero no da puntos.</translation>
    </message>
    <message>
        <source>Czarna kulka pasuje do każdego koloru: przedłuża linie wszystkich kolorów i sama zostaje na planszy, gdy linia znika.</source>
        <translation>La bola negra vale por cualquier color: alarga las líneas de todos los colores y se queda en el tablero cuando la línea desaparece.</translation>
    </message>
    <message>
        <source>Podgląd</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Podgląd pokazuje trzy kulki, które spadną po następnym ruchu bez linii. Ich kolory znasz z góry, miejsca na planszy są losowe. Gdy zostają mniej niż trzy wolne pola, podgląd pokazuje tylko tyle kulek, ile się zmieści.</source>
        <translation>La vista previa muestra las tres bolas que caerán tras tu próximo movimiento sin línea. Conoces sus colores de antemano; sus sitios en el tablero son al azar. Cuando quedan menos de tres casillas libres, la vista previa solo muestra las bolas que aún caben.</translation>
    </message>
    <message>
        <source>Bonusy</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Bonusy zdobywasz, usuwając jednym ruchem wiele kulek naraz (liczą się kulki wszystkich linii razem). Zdobyty bonus zapala swój przycisk w panelu bonusów; kliknij przycisk, aby go użyć. Na poziomie dla dzieci bonusów nie ma.</source>
        <translation>Ganas bonus quitando muchas bolas con un solo movimiento (las bolas de todas las líneas cuentan juntas). Un bonus ganado enciende su botón en el panel de bonus; haz clic en el botón para usarlo. El nivel infantil no tiene bonus.</translation>
    </message>
    <message>
        <source>Ile kulek – jaki bonus:</source>
        <translation>Cuántas bolas – qué bonus:</translation>
    </message>
    <message>
        <source>5 – nic; 6 – Losowy; 7 – Inne Kolory; 8 – Dwa Ruchy; 9 – Cofnij Ruch; 10 – Usuń; 11 – Skasuj; 12 – x3; 13 – OOOO; 14 – Czarna; 15 – Losowy, Inne Kolory i Czarna; 16 – do tego Dwa Ruchy, Cofnij Ruch i Usuń; 17 – do tego Skasuj; 18 – do tego x3; 19 i więcej – sam Super Bonus.</source>
        <translation>5 – nada; 6 – Azar; 7 – Otros colores; 8 – Dos movimientos; 9 – Deshacer jugada; 10 – Quitar; 11 – Borrar; 12 – x3; 13 – OOOO; 14 – Negra; 15 – Azar, Otros colores y Negra; 16 – además Dos movimientos, Deshacer jugada y Quitar; 17 – además Borrar; 18 – además x3; 19 o más – solo el Super Bonus.</translation>
    </message>
    <message>
        <source>Losowy (?)</source>
        <translation>Azar (?)</translation>
    </message>
    <message>
        <source>losowanie. Kliknięcie kosztuje 3 punkty bomby (albo tyle, ile ich zostało) i losuje jeden wynik: dobry (bonus, punkty, dodatkowe ??? albo wyczyszczone kolumny lub rzędy) albo zły (utrata punktów, koniec wszystkich bonusów, dodatkowe kulki, zapełnienie planszy, nowa gra albo zegar, który po 3 minutach kończy grę, jeśli następne losowanie go nie zatrzyma).</source>
        <translation>un sorteo. Un clic cuesta 3 puntos de bomba (o los que queden) y sortea un resultado: uno bueno (un bonus, puntos, otro ??? o columnas o filas vaciadas) o uno malo (puntos perdidos, el fin de todos los bonus, bolas de más, un tablero lleno, una partida nueva o un reloj que acaba la partida a los 3 minutos si el siguiente sorteo no lo para).</translation>
    </message>
    <message>
        <source>Szanse rosną z liczbą znaków zapytania: „?” daje dobry wynik mniej więcej raz na pięć losowań, „??” prawie co drugi raz, „???” cztery razy na pięć. Bonus Losowy zdobyty linią, gdy już go masz, dodaje znak zapytania (najwyżej trzy) i 1 punkt bomby. Gdy bomba jest uzbrojona, losować nie można.</source>
        <translation>Las probabilidades crecen con el número de signos de interrogación: «?» da un buen resultado más o menos una vez de cada cinco sorteos, «??» casi una vez de cada dos, «???» cuatro de cada cinco. Un bonus Azar ganado con una línea cuando ya tienes uno añade un signo de interrogación (tres como máximo) y 1 punto de bomba. Mientras la bomba está armada no se puede sortear.</translation>
    </message>
    <message>
        <source>Inne Kolory</source>
        <translation>Otros colores</translation>
    </message>
    <message>
        <source>losuje nowe kulki podglądu. Żadna kulka nie spada i ruch nie mija.</source>
        <translation>sortea bolas nuevas para la vista previa. No cae ninguna bola y el movimiento no pasa.</translation>
    </message>
    <message>
        <source>Dwa Ruchy</source>
        <translation>Dos movimientos</translation>
    </message>
    <message>
        <source>dwa następne zrzuty kulek nie następują: masz dwa ruchy bez nowych kulek.</source>
        <translation>las dos próximas caídas de bolas no ocurren: tienes dos movimientos sin bolas nuevas.</translation>
    </message>
    <message>
        <source>Cofnij Ruch</source>
        <translation>Deshacer jugada</translation>
    </message>
    <message>
        <source>cofa ostatni ruch: plansza, podgląd, punkty i bonusy wracają do stanu sprzed niego. Bomba traci przy tym wszystkie punkty, a Losowy wraca do jednego „?”. Cofnąć można tylko jeden ruch.</source>
        <translation>deshace el último movimiento: el tablero, la vista previa, los puntos y los bonus vuelven a como estaban antes. La bomba pierde así todos sus puntos, y Azar vuelve a un solo «?». Solo se puede deshacer un movimiento.</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>usuwa z planszy wszystkie kulki koloru pokazanego obok przycisku. Każda daje 10 punktów (x3 i OOOO je mnożą).</source>
        <translation>quita del tablero todas las bolas del color que se ve junto al botón. Cada una da 10 puntos (x3 y OOOO los multiplican).</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>daje 3 kasowania (ich liczba stoi obok przycisku). Kliknij przycisk, a potem dowolną kulkę, także czarną: znika bez punktów i bez nowych kulek. Działa, gdy na planszy są co najmniej dwie kulki; kliknięcie pustego pola nic nie zabiera.</source>
        <translation>da 3 borrados (su número aparece junto al botón). Haz clic en el botón y luego en cualquier bola, también una negra: desaparece sin puntos y sin bolas nuevas. Funciona cuando hay al menos dos bolas en el tablero; un clic en una casilla vacía no gasta nada.</translation>
    </message>
    <message>
        <source>x3</source>
        <translation>x3</translation>
    </message>
    <message>
        <source>przez 3 minuty wszystkie punkty za linie i za Usuń są mnożone przez 3. Pozostały czas widać obok przycisku.</source>
        <translation>durante 3 minutos todos los puntos por líneas y por Quitar se multiplican por 3. El tiempo que queda se ve junto al botón.</translation>
    </message>
    <message>
        <source>OOOO</source>
        <translation>OOOO</translation>
    </message>
    <message>
        <source>przez 30 sekund znikają już linie z czterech kulek, a punkty za linie i za Usuń są mnożone przez 2 (razem z x3 – przez 6).</source>
        <translation>durante 30 segundos ya desaparecen las líneas de cuatro bolas, y los puntos por líneas y por Quitar se multiplican por 2 (junto con x3, por 6).</translation>
    </message>
    <message>
        <source>Czarna</source>
        <translation>Negra</translation>
    </message>
    <message>
        <source>pierwsza i trzecia kulka podglądu stają się czarne i spadną po następnym ruchu bez linii. Czarna kulka nie stanie obok innej czarnej (także na ukos); taki ruch jest odrzucany. Po 3 minutach czarne kulki znikają bez punktów.</source>
        <translation>la primera y la tercera bola de la vista previa se vuelven negras y caen tras tu próximo movimiento sin línea. Una bola negra nunca queda junto a otra negra (tampoco en diagonal); ese movimiento se rechaza. A los 3 minutos las bolas negras desaparecen sin puntos.</translation>
    </message>
    <message>
        <source>Przyciski x3, OOOO i Czarna pokazują tylko, że bonus działa; ich kliknięcie nic nie robi (poza sklepem).</source>
        <translation>Los botones x3, OOOO y Negra solo muestran que el bonus está activo; hacer clic en ellos no hace nada (salvo en la tienda).</translation>
    </message>
    <message>
        <source>Super Bonus</source>
        <translation>Super Bonus</translation>
    </message>
    <message>
        <source>daje naraz wszystko: 9 punktów bomby, „???”, Inne Kolory, Dwa Ruchy, Cofnij Ruch, x3, Skasuj, OOOO, Usuń i Czarną.</source>
        <translation>lo da todo a la vez: 9 puntos de bomba, «???», Otros colores, Dos movimientos, Deshacer jugada, x3, Borrar, OOOO, Quitar y Negra.</translation>
    </message>
    <message>
        <source>Bomba i sklep</source>
        <translation>La bomba y la tienda</translation>
    </message>
    <message>
        <source>Liczba przy bombie to punkty bomby. Dostajesz je, gdy linia da Ci Bonus Losowy, który już masz (1 punkt), a Super Bonus ustawia je na 9. Wydajesz je na losowania (3 punkty), na wystrzały i w sklepie.</source>
        <translation>El número junto a la bomba son sus puntos de bomba. Los consigues cuando una línea te da un bonus Azar que ya tienes (1 punto), y el Super Bonus los pone en 9. Los gastas en sorteos (3 puntos), en disparos y en la tienda.</translation>
    </message>
    <message>
        <source>Uzbrojenie:</source>
        <translation>Armado:</translation>
    </message>
    <message>
        <source>pierwsze kliknięcie bomby kosztuje 1 punkt i losuje kolor spośród kulek na planszy (widać go obok bomby). Z ostatnim punktem bomba uzbraja się za darmo, z kolorem poprzedniego losowania.</source>
        <translation>el primer clic en la bomba cuesta 1 punto y sortea un color entre las bolas del tablero (se ve junto a la bomba). Con su último punto la bomba se arma gratis, con el color del sorteo anterior.</translation>
    </message>
    <message>
        <source>Wystrzał:</source>
        <translation>Disparo:</translation>
    </message>
    <message>
        <source>kliknij pole na planszy. Bomba usuwa kulki wylosowanego koloru w tym polu i dalej, krok po kroku, w prawo, w lewo, w górę i w dół; inne kulki przeskakuje. Każdy krok kosztuje 1 punkt bomby i daje 10 punktów. Kroków jest tyle, ile punktów, ale najwyżej od 4 (środek planszy) do 8, zależnie od pola. Wystrzał zabiera też Bonus Losowy.</source>
        <translation>haz clic en una casilla del tablero. La bomba quita las bolas del color sorteado en esa casilla y más allá, paso a paso, a la derecha, a la izquierda, arriba y abajo; salta las demás bolas. Cada paso cuesta 1 punto de bomba y da 10 puntos. Hay tantos pasos como puntos, pero como mucho de 4 (el centro del tablero) a 8, según la casilla. Un disparo también se lleva el bonus Azar.</translation>
    </message>
    <message>
        <source>Sklep:</source>
        <translation>Tienda:</translation>
    </message>
    <message>
        <source>drugie kliknięcie uzbrojonej bomby losuje kolor od nowa (za darmo) i otwiera sklep: zapalają się przyciski bonusów, których nie masz, a na które starczy punktów, i kursor nad planszą zmienia się w strzałki. Kliknięcie takiego przycisku kupuje bonus, zamyka sklep i rozbraja bombę; podpowiedź przycisku podaje cenę. Kliknięcie planszy przy otwartym sklepie jest wystrzałem.</source>
        <translation>un segundo clic en la bomba armada vuelve a sortear el color (gratis) y abre la tienda: se encienden los botones de los bonus que no tienes y que puedes pagar, y el puntero sobre el tablero se convierte en flechas. Un clic en uno de esos botones compra el bonus, cierra la tienda y desarma la bomba; la ayuda del botón indica el precio. Un clic en el tablero con la tienda abierta es un disparo.</translation>
    </message>
    <message>
        <source>Ceny w punktach bomby:</source>
        <translation>Precios en puntos de bomba:</translation>
    </message>
    <message>
        <source>Inne Kolory 10, Dwa Ruchy 11, Cofnij Ruch 12, Usuń 13, Skasuj 14, x3 15, OOOO 16, Czarna 17. Uzbrojenie kosztowało już 1 punkt: aby kupić Inne Kolory, potrzebujesz 11 punktów przed pierwszym kliknięciem. Losowego, bomby i Super Bonusu kupić nie można.</source>
        <translation>Otros colores 10, Dos movimientos 11, Deshacer jugada 12, Quitar 13, Borrar 14, x3 15, OOOO 16, Negra 17. El armado ya costó 1 punto: para comprar Otros colores necesitas 11 puntos antes del primer clic. Azar, la bomba y el Super Bonus no se pueden comprar.</translation>
    </message>
    <message>
        <source>Poziomy i zegar</source>
        <translation>Niveles y reloj</translation>
    </message>
    <message>
        <source>Poziom wybierasz trzema małymi przyciskami poziomu w oknie gry albo w oknie gracza. Wybór poziomu zaczyna nową grę.</source>
        <translation>Elige el nivel con los tres botones pequeños de nivel de la ventana del juego o de la ventana del jugador. Elegir un nivel empieza una partida nueva.</translation>
    </message>
    <message>
        <source>Normalny:</source>
        <translation>Normal:</translation>
    </message>
    <message>
        <source>7 kolorów kulek i wszystkie bonusy.</source>
        <translation>7 colores de bolas y todos los bonus.</translation>
    </message>
    <message>
        <source>Treningowy:</source>
        <translation>Práctica:</translation>
    </message>
    <message>
        <source>Dla dzieci:</source>
        <translation>Infantil:</translation>
    </message>
    <message>
        <source>3 kolory kulek, bez bonusów i bez zegara.</source>
        <translation>3 colores de bolas, sin bonus y sin reloj.</translation>
    </message>
    <message>
        <source>Na poziomie normalnym zegar włącza tylko losowanie (3 minuty); następne losowanie go zatrzymuje.</source>
        <translation>En el nivel normal solo un sorteo pone en marcha el reloj (3 minutos); el siguiente sorteo lo para.</translation>
    </message>
    <message>
        <source>Wyniki i lista Online</source>
        <translation>Puntuaciones y lista Online</translation>
    </message>
    <message>
        <source>Obok planszy jest lista dziesięciu wyników w jednym z trzech widoków, wybieranych przyciskami nad nią. Podświetlony wiersz pokazuje miejsce, które zajmuje teraz Twój wynik.</source>
        <translation>Junto al tablero hay una lista de diez resultados en una de tres vistas, que eliges con los botones de encima. La fila resaltada muestra el puesto que ocupa ahora tu puntuación.</translation>
    </message>
    <message>
        <source>Twoje imię:</source>
        <translation>Tu nombre:</translation>
    </message>
    <message>
        <source>Twoje dziesięć najlepszych wyników z datą i liczbą kolorów. Każdy z czterech graczy ma własną tabelę i własną zapisaną grę.</source>
        <translation>tus diez mejores resultados con la fecha y el número de colores. Cada uno de los cuatro jugadores tiene su propia tabla y su propia partida guardada.</translation>
    </message>
    <message>
        <source>ALL:</source>
        <translation>ALL:</translation>
    </message>
    <message>
        <source>dziesięć najlepszych wyników wszystkich graczy tego komputera.</source>
        <translation>los diez mejores resultados de todos los jugadores de este ordenador.</translation>
    </message>
    <message>
        <source>Online:</source>
        <translation>Online:</translation>
    </message>
    <message>
        <source>dziesięć wierszy światowej listy na Twoim poziomie wokół miejsca Twojego wyniku, z flagami krajów, a pod listą liczba graczy online. Gdy serwer nie odpowiada, lista pokazuje widok ALL.</source>
        <translation>diez filas de la lista mundial de tu nivel alrededor del puesto de tu puntuación, con las banderas de los países, y debajo de la lista el número de jugadores en línea. Cuando el servidor no responde, la lista muestra la vista ALL.</translation>
    </message>
    <message>
        <source>Gdy gra się kończy (także nowa gra zaczęta przyciskiem), wynik lepszy od któregoś z Twoich dziesięciu trafia do Twojej tabeli. Tabele wyczyścisz w ustawieniach, całe albo dla jednej liczby kolorów.</source>
        <translation>Cuando termina una partida (también una partida nueva empezada con el botón), una puntuación mejor que alguna de tus diez entra en tu tabla. Puedes vaciar las tablas en la configuración, enteras o para un número de colores.</translation>
    </message>
    <message>
        <source>Kliknięcie listy otwiera w przeglądarce światową listę dla Twojego kraju i poziomu. Przycisk wysyłania w ustawieniach wysyła na nią Twoje najlepsze wyniki: pierwsze miejsca Twojej tabeli, po jednym na poziom.</source>
        <translation>Un clic en la lista abre en el navegador la lista mundial de tu país y tu nivel. El botón de envío de la configuración envía allí tus mejores resultados: los primeros puestos de tu tabla, uno por nivel.</translation>
    </message>
    <message>
        <source>Klawisze</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Strzałki</source>
        <translation>Flechas</translation>
    </message>
    <message>
        <source>pokazują i przesuwają ramkę na planszy.</source>
        <translation>muestran y mueven el marco en el tablero.</translation>
    </message>
    <message>
        <source>Spacja, Enter</source>
        <translation>Espacio, Intro</translation>
    </message>
    <message>
        <source>klikają pole w ramce.</source>
        <translation>hacen clic en la casilla del marco.</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>ukrywa ramkę; w tym oknie zamyka okno.</source>
        <translation>oculta el marco; en esta ventana, cierra la ventana.</translation>
    </message>
    <message>
        <source>F1, przycisk ?</source>
        <translation>F1, botón ?</translation>
    </message>
    <message>
        <source>otwierają to okno z zasadami.</source>
        <translation>abren esta ventana con las reglas.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>zaczyna nową grę.</source>
        <translation>empieza una partida nueva.</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>zamyka grę.</source>
        <translation>cierra el juego.</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>włącza i wyłącza pełny ekran.</source>
        <translation>activa y desactiva la pantalla completa.</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>pokazuje liczbę klatek na sekundę.</source>
        <translation>muestra los fotogramas por segundo.</translation>
    </message>
    <message>
        <source>Marblix – Zasady gry</source>
        <translation>Marblix – Reglas del juego</translation>
    </message>
    <message>
        <source>Zasady gry</source>
        <translation>Reglas del juego</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Plansza ma 9 × 9 pól. Kliknij kulkę, aby ją wybrać (zacznie się kołysać), a potem kliknij puste pole. Kulka przejdzie tam, jeśli prowadzi do niego wolna droga: w górę, w dół, w lewo lub w prawo, nigdy na ukos i nigdy przez inne kulki. Gdy drogi nie ma, usłyszysz sygnał błędu i zobaczysz czerwony znak na polu i na kulce, a kulka zostaje na miejscu i nadal jest wybrana. Bardzo długie, kręte drogi gra czasem odrzuca.</source>
        <translation>El tablero tiene 9 × 9 casillas. Haz clic en una bola para elegirla (empezará a balancearse) y luego en una casilla vacía. La bola irá allí si un camino libre lleva hasta ella: arriba, abajo, a la izquierda o a la derecha, nunca en diagonal y nunca a través de otras bolas. Si no hay camino, oirás el sonido de error y verás una marca roja en la casilla y en la bola; la bola se queda en su sitio y sigue elegida. El juego a veces rechaza caminos muy largos y enrevesados.</translation>
    </message>
    <message>
        <source>Gra kończy się, gdy na planszy nie zostaje żadne wolne pole. Pełna plansza zostaje wtedy chwilę z wynikiem i jego miejscem w tabeli; kliknięcie, klawisz albo cztery sekundy zaczynają nową grę. Nową grę zaczyna też przycisk Restart (Ctrl+N); gdy gra ma punkty albo bonusy, najpierw pyta, czy ją zakończyć.</source>
        <translation>La partida termina cuando no queda ninguna casilla libre en el tablero. El tablero lleno se queda entonces un momento con tu puntuación y su puesto en la tabla; un clic, una tecla o cuatro segundos empiezan una partida nueva. El botón Restart (Ctrl+N) también empieza una partida nueva; si la partida tiene puntos o bonus, antes pregunta si terminarla.</translation>
    </message>
    <message>
        <source>5 kolorów kulek i bonusy, a gra trwa 10 minut. Zegar w lewym górnym rogu okna odlicza czas (stoi, gdy czytasz zasady), przez ostatnie 10 sekund pika, a gdy czas minie, gra się kończy. Losowania tu nie ma: kliknięcie przycisku Losowy zabiera 3 punkty bomby i nic nie daje, a Bonus Losowy zdobyty linią dodaje tylko punkt bomby.</source>
        <translation>5 colores de bolas y bonus, y una partida dura 10 minutos. El reloj de la esquina superior izquierda de la ventana cuenta hacia atrás (se para mientras lees las reglas), pita durante los últimos 10 segundos y, cuando se acaba el tiempo, la partida termina. Aquí no hay sorteos: un clic en el botón Azar quita 3 puntos de bomba y no da nada, y un bonus Azar ganado con una línea solo añade un punto de bomba.</translation>
    </message>
</context>
<context>
    <name>TFormUser</name>
    <message>
        <source>Wybierz Gracza</source>
        <translation>Elige jugador</translation>
    </message>
    <message>
        <source>Włączaj! już chce grać!</source>
        <translation>¡Vamos! ¡Quiero jugar ya!</translation>
    </message>
    <message>
        <source>Imię gracza</source>
        <translation>Nombre del jugador</translation>
    </message>
    <message>
        <source>Rok urodzenia</source>
        <translation>Año de nacimiento</translation>
    </message>
    <message>
        <source>Kraj</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Zdjęcie gracza</source>
        <translation>Foto del jugador</translation>
    </message>
    <message>
        <source>Kliknij, aby wybrać inne zdjęcie</source>
        <translation>Haz clic para elegir otra foto</translation>
    </message>
    <message>
        <source>Graj</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Zamknij i graj</source>
        <translation>Cerrar y jugar</translation>
    </message>
    <message>
        <source>Poziom normalny (7 kolorów kulek, bonusy)</source>
        <translation>Nivel normal (7 colores de bolas, bonus)</translation>
    </message>
    <message>
        <source>Poziom treningowy (5 kolorów kulek, gra 10 minut)</source>
        <translation>Nivel de práctica (5 colores de bolas, partida de 10 minutos)</translation>
    </message>
    <message>
        <source>Poziom dla dzieci (3 kolory kulek, brak bonusów)</source>
        <translation>Nivel infantil (3 colores de bolas, sin bonus)</translation>
    </message>
</context>
<context>
    <name>TFrmSet</name>
    <message>
        <source>Język:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Język gry</source>
        <translation>Idioma del juego</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Marblix – Ustawienia</source>
        <translation>Marblix – Configuración</translation>
    </message>
    <message>
        <source>Szybkość kulek</source>
        <translation>Velocidad de las bolas</translation>
    </message>
    <message>
        <source>Wybierz kulki</source>
        <translation>Elige las bolas</translation>
    </message>
    <message>
        <source>Wybierz skórkę</source>
        <translation>Elige el skin</translation>
    </message>
    <message>
        <source>WBUDOWANE</source>
        <translation>INTEGRADAS</translation>
    </message>
    <message>
        <source>Dźwięk włączony / wyłączony</source>
        <translation>Sonido sí / no</translation>
    </message>
    <message>
        <source>Włącz, jeśli znikające kulki migają</source>
        <translation>Actívalo si las bolas que desaparecen parpadean</translation>
    </message>
    <message>
        <source>Problem z Grafiką!</source>
        <translation>¡Problema gráfico!</translation>
    </message>
    <message>
        <source>Kasuj wyniki gry na 7 kolorów kulek</source>
        <translation>Borrar las puntuaciones del juego con 7 colores de bolas</translation>
    </message>
    <message>
        <source>Kasuj wyniki gry na 5 kolorów kulek</source>
        <translation>Borrar las puntuaciones del juego con 5 colores de bolas</translation>
    </message>
    <message>
        <source>Kasuj wyniki gry na 3 kolory kulek</source>
        <translation>Borrar las puntuaciones del juego con 3 colores de bolas</translation>
    </message>
    <message>
        <source>Kasuj wszystkie wyniki</source>
        <translation>Borrar todas las puntuaciones</translation>
    </message>
    <message>
        <source>Wyślij swoje najlepsze wyniki</source>
        <translation>Envía tus mejores puntuaciones</translation>
    </message>
    <message>
        <source>Wyślij moje wyniki na Top Liste Internetową!</source>
        <translation>¡Enviar mis puntuaciones a la Top List de Internet!</translation>
    </message>
    <message>
        <source>O grze Marblix</source>
        <translation>Acerca de Marblix</translation>
    </message>
    <message>
        <source>Schowaj się bo idzie szef !</source>
        <translation>¡Escóndete, que viene el jefe!</translation>
    </message>
    <message>
        <source>Gotowe - wracam do gry</source>
        <translation>Listo – vuelvo al juego</translation>
    </message>
    <message>
        <source>Skórka &quot;%1&quot;, wiersz %2:
%3</source>
        <translation>Skin «%1», línea %2:
%3</translation>
    </message>
    <message>
        <source>Kulki</source>
        <translation>Bolas</translation>
    </message>
    <message>
        <source>Skórka</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>Szybkość kulek: %1</source>
        <translation>Velocidad de las bolas: %1</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Nie kasuj</source>
        <translation>No borrar</translation>
    </message>
    <message>
        <source>Skasować wyniki gracza %1 z poziomu normalnego (7 kolorów kulek)?</source>
        <translation>¿Borrar las puntuaciones de %1 del nivel normal (7 colores de bolas)?</translation>
    </message>
    <message>
        <source>Skasować wyniki gracza %1 z poziomu treningowego (5 kolorów kulek)?</source>
        <translation>¿Borrar las puntuaciones de %1 del nivel de práctica (5 colores de bolas)?</translation>
    </message>
    <message>
        <source>Skasować wyniki gracza %1 z poziomu dla dzieci (3 kolory kulek)?</source>
        <translation>¿Borrar las puntuaciones de %1 del nivel infantil (3 colores de bolas)?</translation>
    </message>
    <message>
        <source>Skasować wszystkie wyniki gracza %1?</source>
        <translation>¿Borrar todas las puntuaciones de %1?</translation>
    </message>
    <message>
        <source>Zniknie cała jego tabela dziesięciu najlepszych wyników, ze wszystkich poziomów. Tego nie da się cofnąć.</source>
        <translation>Desaparece toda su tabla de los diez mejores resultados, de todos los niveles. No se puede deshacer.</translation>
    </message>
    <message>
        <source>Wyniki z pozostałych poziomów zostają. Tego nie da się cofnąć.</source>
        <translation>Las puntuaciones de los demás niveles se quedan. No se puede deshacer.</translation>
    </message>
</context>
</TS>
