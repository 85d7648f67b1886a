#ifndef FICHIERCOURBES_H
#define FICHIERCOURBES_H

// A command file written in a fresh temporary directory and a reader standing on its
// first record.

#include <memory>
#include <string>

#include "RepertoireTemporaire.h"
#include "KvTestSupport.h"
#include "frame/UtilLecture.h"

class FichierCourbes
{
 public:
  explicit FichierCourbes(const std::string& contenu)
  {
    RepertoireTemporaire::Ecrire("calc.info", contenu);
    lecteur = Lecteur("calc");
    kvtest::CaptureCout([&] { lecteur->OuvrirFichier(); });
    lecteur->NouvelleDonnee();
  }
  RepertoireTemporaire rep;
  std::unique_ptr<UtilLecture> lecteur;
};

#endif
