#include "VellWebObjects/calendar/html5/Words.h"

#include <array>

namespace vell {
namespace {

// English first: it is the fallback. The English no-items sentence is the classic page's.
constexpr std::array<Words, 5> kCatalogue = {{
    {"en", "Time", "Item", "Schedule", "No Items scheduled for this date.", "Days", "Months", "Other days", "Previous",
     "Next", "Calendar", "Made with Tidemark"},
    {"de", "Zeit", "Eintrag", "Termine", "Für dieses Datum sind keine Einträge geplant.", "Tage", "Monate",
     "Weitere Tage", "Zurück", "Weiter", "Kalender", "Erstellt mit Tidemark"},
    {"fr", "Heure", "Élément", "Programme", "Aucun élément prévu à cette date.", "Jours", "Mois", "Autres jours",
     "Précédent", "Suivant", "Calendrier", "Réalisé avec Tidemark"},
    {"es", "Hora", "Elemento", "Programa", "No hay elementos programados para esta fecha.", "Días", "Meses",
     "Otros días", "Anterior", "Siguiente", "Calendario", "Hecho con Tidemark"},
    {"nl", "Tijd", "Onderdeel", "Programma", "Geen onderdelen gepland voor deze datum.", "Dagen", "Maanden",
     "Andere dagen", "Vorige", "Volgende", "Kalender", "Gemaakt met Tidemark"},
}};

}  // namespace

const Words& WordsFor(std::string_view language) {
    for (const Words& words : kCatalogue)
        if (words.language == language) return words;
    return kCatalogue.front();
}

}  // namespace vell
