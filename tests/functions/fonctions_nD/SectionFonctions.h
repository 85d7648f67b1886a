#ifndef SECTIONFONCTIONS_H
#define SECTIONFONCTIONS_H

// A command file holding a les_courbes_1D section (optional) and a les_fonctions_nD
// section, read into a curve registry and a function registry.

#include <memory>
#include <string>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"

class SectionFonctions
{
 public:
  // courbes: the records of the curve section (none when empty); fonctions: the records
  // after "les_fonctions_nD"; fin: the record that ends the function section.
  SectionFonctions(const std::string& courbes, const std::string& fonctions, const std::string& fin = "resultats\n")
      : fichier((courbes.empty() ? std::string() : "les_courbes_1D\n" + courbes) + "les_fonctions_nD\n" + fonctions + fin),
        fonctions_nD(&courbes1D)
  {
    sortie = kvtest::CaptureCout([&] {
      courbes1D.Lecture(*fichier.lecteur);
      fonctions_nD.Lecture(*fichier.lecteur);
    });
  }
  FichierCourbes fichier;
  LesCourbes1D courbes1D;
  LesFonctions_nD fonctions_nD;
  std::string sortie;  // what the reading printed
};

#endif
