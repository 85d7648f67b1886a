#ifndef DEFORMATIONSPLANESLUE_H
#define DEFORMATIONSPLANESLUE_H

// A plane-strain wrapper read from the block that follows "mat LOI_DEFORMATIONS_PLANES" in
// a small command file, with the curves and functions it may name.

#include <memory>
#include <string>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/plane_stress_wrappers/LoiDeformationsPlanes.h"

struct DeformationsPlanesLue
{
  // bloc: the records after the law's keyword (each ending with a new line).
  explicit DeformationsPlanesLue(const std::string& bloc)
      : f("materiaux\nmat LOI_DEFORMATIONS_PLANES\n" + bloc + "suite_des_donnees\n")
  {
    f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
  }
  // Reads the block into loi; returns what was printed.
  std::string Lit()
  {
    return kvtest::CaptureCout([&] { loi.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
  }
  // The record the reader stands on after the block.
  std::string Ligne() const { return f.lecteur->ligne_filtree; }

  FichierCourbes f;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
  LoiDeformationsPlanes loi;
};

#endif
