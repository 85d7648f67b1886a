#ifndef GABARITCONSOLE_H
#define GABARITCONSOLE_H

// A command template run on scripted console answers: the builder's reader (mode -n) on
// modele.info in the current directory, the dialogue fed from a string with its console
// output captured, and the file written returned. Relire_section reads such a text back
// through the section readers.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"

struct GabaritConsole
{
  std::string fichier;  // whole text of modele.info
  std::string console;  // what the dialogue printed
  int sorties = 0;      // calls of the error exit made by the dialogue
};

inline GabaritConsole Execute_gabarit(const std::string& reponses, const std::function<void(UtilLecture&)>& dialogue)
{
  std::filesystem::remove("modele.info");  // else the builder asks before overwriting it
  std::unique_ptr<UtilLecture> lec = LecteurArguments({"KVpp", "-n", "modele"});
  kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
  GabaritConsole r;
  const int avant = Nombre_appels_Sortie();
  {
    kvtest::CinScript cin(reponses);
    r.console = kvtest::CaptureCout([&] { dialogue(*lec); });
  }
  r.sorties = Nombre_appels_Sortie() - avant;
  lec->fermeture_pointInfo();
  r.fichier = RepertoireTemporaire::Lire("modele.info");
  return r;
}

// Reads the sections of texte (a command file's middle part: the end of the file is added)
// with lecture, standing on its first record; false on a reading error.
inline bool Relire_section(const std::string& texte, const std::function<void(UtilLecture&)>& lecture)
{
  FichierCourbes f(texte + "\nresultats\nfin_du_fichier\n");
  bool ok = true;
  kvtest::CaptureCout([&] {
    try
    {
      lecture(*f.lecteur);
    }
    catch (UtilLecture::ErrNouvelleDonnee&)
    {
      ok = false;
    }
  });
  return ok;
}

#endif
