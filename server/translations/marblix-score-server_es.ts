<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pl_PL">
<context>
    <name>HttpFront</name>
    <message>
        <source>Za duże nagłówki żądania.</source>
        <translation>Cabeceras de la petición demasiado grandes.</translation>
    </message>
    <message>
        <source>Niepoprawne żądanie HTTP.</source>
        <translation>Petición HTTP mal formada.</translation>
    </message>
    <message>
        <source>Przesłane dane są za duże (najwyżej 512 KB).</source>
        <translation>Los datos enviados son demasiado grandes (512 KB como máximo).</translation>
    </message>
    <message>
        <source>Serwer wyników jest chwilowo przeciążony. Spróbuj ponownie później.</source>
        <translation>El servidor de puntuaciones está sobrecargado ahora mismo. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Serwer wyników jest chwilowo niedostępny. Spróbuj ponownie później.</source>
        <translation>El servidor de puntuaciones no está disponible ahora mismo. Inténtalo de nuevo más tarde.</translation>
    </message>
</context>
<context>
    <name>ReplayPage</name>
    <message>
        <source>Ta gra nie ma sprawdzonej powtórki.</source>
        <translation>Esta partida no tiene una grabación verificada.</translation>
    </message>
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
        <source>Losowy</source>
        <translation>Azar</translation>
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
        <source>Super Bonus</source>
        <translation>Super Bonus</translation>
    </message>
    <message>
        <source>Marblix – powtórka gry</source>
        <translation>Marblix – grabación de la partida</translation>
    </message>
    <message>
        <source>Powtórka gry</source>
        <translation>Grabación de la partida</translation>
    </message>
    <message>
        <source>Poziom: %1, punkty: %2</source>
        <translation>Nivel: %1, puntos: %2</translation>
    </message>
    <message>
        <source>Ruch %1 z %2, punkty: %3</source>
        <translation>Movimiento %1 de %2, puntos: %3</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Punkty bomby: %1</source>
        <translation>Puntos de bomba: %1</translation>
    </message>
    <message>
        <source>Odtwórz</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pauza</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Plansza</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Powtórka gry potrzebuje JavaScriptu.</source>
        <translation>La grabación de la partida necesita JavaScript.</translation>
    </message>
    <message>
        <source>Następne kulki</source>
        <translation>Próximas bolas</translation>
    </message>
    <message>
        <source>Bonusy</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Poprzedni ruch</source>
        <translation>Movimiento anterior</translation>
    </message>
    <message>
        <source>Następny ruch</source>
        <translation>Movimiento siguiente</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Ruch</source>
        <translation>Movimiento</translation>
    </message>
</context>
<context>
    <name>ScoreRecord</name>
    <message>
        <source>rekord wyniku musi mieć 11 pól oddzielonych znakiem |</source>
        <translation>un registro de puntuación debe tener 11 campos separados por |</translation>
    </message>
    <message>
        <source>wynik musi być nieujemną liczbą całkowitą</source>
        <translation>la puntuación debe ser un número entero no negativo</translation>
    </message>
    <message>
        <source>poziom gry nie zgadza się z liczbą kolorów kulek</source>
        <translation>el nivel de juego no coincide con el número de colores de bolas</translation>
    </message>
    <message>
        <source>nieobsługiwana wersja gry</source>
        <translation>versión del juego no admitida</translation>
    </message>
    <message>
        <source>nieznany kraj albo kod kraju niezgodny z jego nazwą</source>
        <translation>país desconocido, o un código de país que no coincide con su nombre</translation>
    </message>
    <message>
        <source>imię gracza musi mieć od 1 do 30 znaków w UTF-8, w tym widoczne, bez znaku |, znaków sterujących i znaków zmiany kierunku tekstu</source>
        <translation>el nombre del jugador debe tener de 1 a 30 caracteres en UTF-8, algunos visibles, sin |, sin caracteres de control ni caracteres de cambio de dirección del texto</translation>
    </message>
    <message>
        <source>rok urodzenia może mieć najwyżej 4 znaki w UTF-8, bez znaku |, znaków sterujących i znaków zmiany kierunku tekstu</source>
        <translation>el año de nacimiento puede tener como máximo 4 caracteres en UTF-8, sin |, sin caracteres de control ni caracteres de cambio de dirección del texto</translation>
    </message>
    <message>
        <source>liczby kontrolne nie zgadzają się z wynikiem</source>
        <translation>los números de control no coinciden con la puntuación</translation>
    </message>
    <message>
        <source>zdjęcie musi być zapisane szesnastkowo (parzysta liczba cyfr 0-9, A-F)</source>
        <translation>la foto debe estar escrita en hexadecimal (un número par de cifras 0-9, A-F)</translation>
    </message>
    <message>
        <source>zdjęcie nie jest obrazem JPEG</source>
        <translation>la foto no es una imagen JPEG</translation>
    </message>
    <message>
        <source>zdjęcie jest większe niż 64 KB</source>
        <translation>la foto ocupa más de 64 KB</translation>
    </message>
    <message>
        <source>pole 10 rekordu musi być puste albo zawierać zapis gry</source>
        <translation>el campo 10 del registro debe estar vacío o contener la grabación de la partida</translation>
    </message>
</context>
<context>
    <name>ScoreService</name>
    <message>
        <source>Niedozwolona metoda.</source>
        <translation>Método no permitido.</translation>
    </message>
    <message>
        <source>Nieznany poziom gry.</source>
        <translation>Nivel de juego desconocido.</translation>
    </message>
    <message>
        <source>Niepoprawny identyfikator komputera.</source>
        <translation>Identificador de ordenador no válido.</translation>
    </message>
    <message>
        <source>Nieznany kraj.</source>
        <translation>País desconocido.</translation>
    </message>
    <message>
        <source>Lista wyników jest chwilowo niedostępna.</source>
        <translation>La lista de puntuaciones no está disponible ahora mismo.</translation>
    </message>
    <message>
        <source>Nie ma takiej strony.</source>
        <translation>No existe esa página.</translation>
    </message>
    <message>
        <source>Za dużo wysyłanych wyników. Spróbuj ponownie za minutę.</source>
        <translation>Demasiadas puntuaciones enviadas. Inténtalo de nuevo dentro de un minuto.</translation>
    </message>
    <message>
        <source>Przesłane dane są za duże (najwyżej 512 KB).</source>
        <translation>Los datos enviados son demasiado grandes (512 KB como máximo).</translation>
    </message>
    <message>
        <source>Serwer wyników jest chwilowo niedostępny. Spróbuj ponownie później.</source>
        <translation>El servidor de puntuaciones no está disponible ahora mismo. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Niepoprawny numer zdjęcia.</source>
        <translation>Número de foto no válido.</translation>
    </message>
    <message>
        <source>Zdjęcie jest chwilowo niedostępne.</source>
        <translation>La foto no está disponible ahora mismo.</translation>
    </message>
    <message>
        <source>Nie ma takiego zdjęcia.</source>
        <translation>No existe esa foto.</translation>
    </message>
    <message>
        <source>ten serwer przyjmuje tylko wyniki z powtórką gry</source>
        <translation>este servidor solo acepta puntuaciones con la grabación de la partida</translation>
    </message>
    <message>
        <source>Serwer wyników nie zdążył sprawdzić powtórki gry. Spróbuj ponownie później.</source>
        <translation>El servidor de puntuaciones no pudo comprobar a tiempo la grabación de la partida. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>powtórka gry jest uszkodzona</source>
        <translation>la grabación de la partida está dañada</translation>
    </message>
    <message>
        <source>sprawdzenie powtórki gry trwałoby zbyt długo</source>
        <translation>comprobar la grabación de la partida llevaría demasiado tiempo</translation>
    </message>
    <message>
        <source>powtórka gry nie zaczyna się od nowej gry</source>
        <translation>la grabación de la partida no empieza con una partida nueva</translation>
    </message>
    <message>
        <source>powtórka gry zawiera ruch, którego gra nie przyjmuje</source>
        <translation>la grabación de la partida contiene un movimiento que el juego no acepta</translation>
    </message>
    <message>
        <source>powtórka gry nie kończy się razem z grą</source>
        <translation>la grabación de la partida no termina con la partida</translation>
    </message>
    <message>
        <source>powtórka gry daje inną liczbę punktów</source>
        <translation>la grabación de la partida da otra cantidad de puntos</translation>
    </message>
    <message>
        <source>powtórka gry jest z innego poziomu</source>
        <translation>la grabación de la partida es de otro nivel</translation>
    </message>
</context>
<context>
    <name>TopListPage</name>
    <message>
        <source>Normalny</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>7 kolorów kulek, bonusy</source>
        <translation>7 colores de bolas, bonus</translation>
    </message>
    <message>
        <source>Treningowy</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>5 kolorów kulek, 10 minut</source>
        <translation>5 colores de bolas, 10 minutos</translation>
    </message>
    <message>
        <source>Dla dzieci</source>
        <translation>Infantil</translation>
    </message>
    <message>
        <source>3 kolory kulek</source>
        <translation>3 colores de bolas</translation>
    </message>
    <message>
        <source>Miejsce</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Gracz</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Kraj</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Punkty</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>rocznik %1</source>
        <translation>nacido en %1</translation>
    </message>
    <message>
        <source>Światowa lista najlepszych wyników gry Marblix: najlepsi gracze świata i każdego kraju na trzech poziomach gry.</source>
        <translation>La lista mundial de las mejores puntuaciones de Marblix: los mejores jugadores del mundo y de cada país en los tres niveles del juego.</translation>
    </message>
    <message>
        <source>Światowa lista najlepszych wyników</source>
        <translation>Lista mundial de las mejores puntuaciones</translation>
    </message>
    <message>
        <source>Liczba osób online: %1</source>
        <translation>Jugadores en línea: %1</translation>
    </message>
    <message>
        <source>Marblix – światowa lista wyników</source>
        <translation>Marblix – lista mundial de puntuaciones</translation>
    </message>
    <message>
        <source>Poziomy gry</source>
        <translation>Niveles de juego</translation>
    </message>
    <message>
        <source>Pokaż</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Świat</source>
        <translation>Mundo</translation>
    </message>
    <message>
        <source>najlepsza setka</source>
        <translation>los cien mejores</translation>
    </message>
    <message>
        <source>Nikt jeszcze nie wysłał wyniku na tym poziomie. Twój może być pierwszy!</source>
        <translation>Nadie ha enviado todavía una puntuación en este nivel. ¡La tuya puede ser la primera!</translation>
    </message>
    <message>
        <source>najlepsi w kraju</source>
        <translation>los mejores del país</translation>
    </message>
    <message>
        <source>Z tego kraju nikt jeszcze nie wysłał wyniku na tym poziomie.</source>
        <translation>Nadie de este país ha enviado todavía una puntuación en este nivel.</translation>
    </message>
    <message>
        <source>Wyniki wysyła gra Marblix: Ustawienia → „Wyślij moje wyniki na Top Liste Internetową!”. Liczy się najlepszy wynik każdego gracza na każdym poziomie.</source>
        <translation>Las puntuaciones las envía el juego Marblix: Configuración → «¡Enviar mis puntuaciones a la Top List de Internet!». Cuenta la mejor puntuación de cada jugador en cada nivel.</translation>
    </message>
    <message>
        <source>Marblix – błąd %1</source>
        <translation>Marblix – error %1</translation>
    </message>
    <message>
        <source>Błąd %1</source>
        <translation>Error %1</translation>
    </message>
    <message>
        <source>Przejdź do listy wyników</source>
        <translation>Ir a la lista de puntuaciones</translation>
    </message>
    <message>
        <source>sprawdzony</source>
        <translation>verificado</translation>
    </message>
    <message>
        <source>Obejrzyj grę</source>
        <translation>Ver la partida</translation>
    </message>
</context>
<context>
    <name>UploadForm</name>
    <message>
        <source>Niepoprawnie zapisane dane formularza.</source>
        <translation>Datos del formulario mal escritos.</translation>
    </message>
    <message>
        <source>Niepoprawnie zakodowane dane formularza.</source>
        <translation>Datos del formulario mal codificados.</translation>
    </message>
    <message>
        <source>Nieznane pole w przesłanych danych.</source>
        <translation>Campo desconocido en los datos enviados.</translation>
    </message>
    <message>
        <source>Pole %1 występuje więcej niż raz.</source>
        <translation>El campo %1 aparece más de una vez.</translation>
    </message>
    <message>
        <source>Brak identyfikatora komputera (pole mac).</source>
        <translation>Falta el identificador del ordenador (campo mac).</translation>
    </message>
    <message>
        <source>Niepoprawny identyfikator komputera.</source>
        <translation>Identificador de ordenador no válido.</translation>
    </message>
    <message>
        <source>Odrzucono wynik %1 (%2 kolorów kulek): %3.</source>
        <translation>Puntuación %1 (colores de bolas: %2) rechazada: %3.</translation>
    </message>
    <message>
        <source>Brak wyników do wysłania.</source>
        <translation>No hay puntuaciones que enviar.</translation>
    </message>
</context>
</TS>
