#ifndef VRMLESSAI_H
#define VRMLESSAI_H

// A bar of hexahedra read in a temporary directory, moved at t, with the main VRML file of
// the reader opened; the text of a file; occurrences of a pattern.

#include <map>
#include <string>

#include "KvTestSupport.h"
#include "LesMaillagesDeux.h"
#include "LesMaillagesLu.h"
#include "RepertoireTemporaire.h"
#include "SortiesEssai.h"
#include "containers/List_io.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"
#include "quantities/TypeQuelconque.h"

namespace vrmlessai {

using ::Compte;
using ::Contenu;

// One unit hexahedron along x (with deux, also the bar of two hexahedra of
// LesMaillagesDeux.h as mesh 2); the state at t puts every node at 1.5 times its x.
struct Barre_vrml
{
  explicit Barre_vrml(bool deux = false)
  {
    if (deux)
    {
      EcritDeux();
      kvtest::CaptureCout([&] { c.Lit(info_deux); });
    }
    else
    {
      RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
      RepertoireTemporaire::Ecrire("cube.lis", "\n");
      kvtest::CaptureCout([&] { c.Lit("< cube.kor\n< cube.lis\nTYPE_DE_CALCUL\n"); });
    }
    for (int m = 1; m <= c.mails->NbMaillage(); ++m)
      for (int j = 1; j <= c.mails->Nombre_noeud(m); ++j)
      {
        Noeud& no = c.mails->Noeud_LesMaille(m, j);
        const Coordonnee& x = no.Coord0();
        no.Change_coord1(Coordonnee(1.5 * x(1), x(2), x(3)));
      }
    c.lec->Ouverture_fichier_principal_vrml();
  }
  // The main VRML file as written so far (closed first).
  std::string Fichier()
  {
    c.lec->Fermeture_fichier_principal_vrml();
    return Contenu("calc_princ.wrl");
  }
  Calcul c;
  std::map<std::string, const double*> grandeurs;
  List_io<TypeQuelconque> vecteurs;
};

}  // namespace vrmlessai

#endif
