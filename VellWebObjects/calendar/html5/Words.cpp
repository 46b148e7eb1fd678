#include "VellWebObjects/calendar/html5/Words.h"

#include <array>

namespace vell {
namespace {

// English first: it is the fallback. The English no-items sentence is the classic page's.
constexpr std::array<Words, 5> kCatalogue = {{
    {"en", "Time", "Item", "Schedule", "No Items scheduled for this date.", "Days", "Months", "Other days", "Previous",
     "Next", "Calendar", "Made with Tidemark", "Today", "Coming events", "No coming events", "Start page", "Subscribe",
     "Previous month", "Next month"},
    {"de", "Zeit", "Eintrag", "Termine", "Für dieses Datum sind keine Einträge geplant.", "Tage", "Monate",
     "Weitere Tage", "Zurück", "Weiter", "Kalender", "Erstellt mit Tidemark", "Heute", "Nächste Termine",
     "Keine anstehenden Termine", "Startseite", "Abonnieren", "Voriger Monat", "Nächster Monat"},
    {"fr", "Heure", "Élément", "Programme", "Aucun élément prévu à cette date.", "Jours", "Mois", "Autres jours",
     "Précédent", "Suivant", "Calendrier", "Réalisé avec Tidemark", "Aujourd’hui", "Événements à venir",
     "Aucun événement à venir", "Page d’accueil", "S’abonner", "Mois précédent", "Mois suivant"},
    {"es", "Hora", "Elemento", "Programa", "No hay elementos programados para esta fecha.", "Días", "Meses",
     "Otros días", "Anterior", "Siguiente", "Calendario", "Hecho con Tidemark", "Hoy", "Próximos eventos",
     "No hay eventos próximos", "Página de inicio", "Suscribirse", "Mes anterior", "Mes siguiente"},
    {"nl", "Tijd", "Onderdeel", "Programma", "Geen onderdelen gepland voor deze datum.", "Dagen", "Maanden",
     "Andere dagen", "Vorige", "Volgende", "Kalender", "Gemaakt met Tidemark", "Vandaag", "Komende activiteiten",
     "Geen komende activiteiten", "Startpagina", "Abonneren", "Vorige maand", "Volgende maand"},
}};

}  // namespace

const Words& WordsFor(std::string_view language) {
    for (const Words& words : kCatalogue)
        if (words.language == language) return words;
    return kCatalogue.front();
}

}  // namespace vell
