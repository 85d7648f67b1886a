// Anisotropy frames of the integration points: built from a function of several variables
// evaluated at each point, then handed to the point's law record.

#include <cmath>
#include <iostream>
#include <string>

#include "blocks/Bloc.h"
#include "containers/List_io.h"
#include "containers/Tableau.h"
#include "elements/ElemMeca.h"
#include "points/LesPtIntegMecaInterne.h"
#include "enums/Ddl_enum_etendu.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "geometry/BaseH.h"
#include "geometry/Coordonnee.h"
#include "geometry/CoordonneeH.h"
#include "geometry/Util.h"
#include "quantities/TypeQuelconque.h"

// Evaluates the named function at time t for one integration point, reads its six results as two
// directions and completes them with their vector product. The three vectors are written into
// repere in that order. A configuration or result that cannot be used ends in an error message.
void ElemMeca::DefRepereAnisotropie(int nb_pti, LesFonctions_nD* lesFonctionsnD, const BlocGen& bloc, BaseH& repere)
{
  // Names 2 to 5 are read below, so the count is checked before any of them is accessed.
  KV_VERIF(bloc.DimNom() >= 5, "\n *** erreur, le bloc de repere d'anisotropie de l'element " << num_elt << " contient "
                                                                                           << bloc.DimNom() << " nom(s), il en faut 5 "
                                                                                           << "\n ElemMeca::DefRepereAnisotropie(...\n");
  const std::string& type_repere = bloc.Nom(3);
  const std::string& construction = bloc.Nom(4);
  // Tested before the general check so that this known but unsupported construction gets its own
  // message instead of being reported as unknown.
  if (construction == "Par_projection_et_normale_au_plan_")
    KV_ARRET("\n arret: le type de construction de repere: " << construction
                                                              << " n'est pas encore implante !!! affaire a suivre ....(et se plaindre! ) ");
  KV_VERIF(construction == "par_fonction_nD_",
           "\n **** erreur: type de construction de repere: " << construction << " inconnu ?? ");

  KV_VERIF(lesFonctionsnD != nullptr, "\n *** erreur, pas de fonctions nD disponibles pour le repere d'anisotropie "
                                          << bloc.Nom(2) << "\n ElemMeca::DefRepereAnisotropie(...\n");
  Fonction_nD& fn = *lesFonctionsnD->Trouve(bloc.Nom(5));
  List_io<Ddl_enum_etendu>& li_scal = fn.Li_enu_etendu_scalaire();
  List_io<TypeQuelconque>& li_quel = fn.Li_equi_Quel_evolue();
  Tableau<double> val;
  // Scalar arguments go into val, while the others are evaluated within their own list. Both must
  // be ready before the function is called, and an empty list requires no evaluation.
  if (!li_scal.empty()) Valeur_multi(true, TEMPS_t, li_scal, nb_pti, 1, val);
  if (!li_quel.empty()) Valeurs_Tensorielles(true, TEMPS_t, li_quel, nb_pti, 1);
  const Tableau<double>& res = *fn.Valeur_FnD_Evoluee(&val, &li_scal, &li_quel);

  KV_VERIF(ParaGlob::Dimension() == 3, "\n arret: le type de construction de repere: par_fonction_nD_ "
                                           << " n'est implante que pour la dimension 3 pour l'instant !!! "
                                           << " affaire a suivre ....(et se plaindre! ) ");
  // Six results are two directions of three components each.
  KV_VERIF(res.Taille() == 6, "\n erreur dans la construction d'un repere d'orthotropie par_fonction_nD_ "
                                  << " la fonction nD ramene " << res.Taille() << " composante(s) "
                                  << " or il en faut 6 uniquement ! ");
  Coordonnee v1(res(1), res(2), res(3));
  KV_VERIF(type_repere == "orthonorme_", "\n arret: le type de repere: "
                                             << type_repere
                                             << " n'est pas encore implante !!! affaire a suivre ....(et se plaindre! ) ");
  Coordonnee v2(res(4), res(5), res(6));
  // A null direction has no unit vector: said plainly rather than turned into NaN.
  const double n1 = v1.Norme(), n2 = v2.Norme();
  // The norms are divisors just below. The comparison already rejects NaN, while isfinite is
  // needed to reject infinity.
  KV_VERIF(n1 > ConstMath::pasmalpetit && n2 > ConstMath::pasmalpetit && std::isfinite(n1) && std::isfinite(n2),
           "\n *** erreur dans la construction d'un repere d'orthotropie par_fonction_nD_ "
               << " la fonction nD " << fn.NomFonction() << " donne une direction nulle au point " << nb_pti
               << " de l'element " << num_elt << "\n ElemMeca::DefRepereAnisotropie(...\n");
  v1 /= n1;
  v2 /= n2;
  // For unit vectors the length is the sine of their angle. Directions (2,0,0) and (1,1,0) become
  // (1,0,0) and (0.707,0.707,0), whose product is 0.707 long; (1,0,0) and (3,0,0) give zero and
  // are refused below.
  const Coordonnee v3 = Util::ProdVec_coor(v1, v2);  // unit only when the two are orthogonal
  // parallel directions give no frame (its dual basis would be singular)
  KV_VERIF(v3.Norme() > ConstMath::pasmalpetit && std::isfinite(v3.Norme()),
           "\n *** erreur dans la construction d'un repere d'orthotropie par_fonction_nD_ "
               << " la fonction nD " << fn.NomFonction() << " donne deux directions paralleles au point " << nb_pti
               << " de l'element " << num_elt << "\n ElemMeca::DefRepereAnisotropie(...\n");
  // Resized only when the caller's base has another shape; the loop in
  // Mise_a_jour_repere_anisotropie reuses one 3 by 3 base for all its points.
  if (repere.Dimension() != 3 || repere.NbVecteur() != 3) repere = BaseH(3, 3);
  // The pointer array counts from 0 and the base from 1, hence the i - 1 below.
  const Coordonnee* v[3] = {&v1, &v2, &v3};
  for (int i = 1; i <= 3; i++)
    for (int k = 1; k <= 3; k++) repere.CoordoH(i)(k) = (*v[i - 1])(k);
}

void ElemMeca::Mise_a_jour_repere_anisotropie(BlocGen& bloc, LesFonctions_nD* lesFonctionsnD)
{
  // Without a point table the count is 0, so no frame is built and the function is never
  // evaluated.
  const int nbpti = (lesPtIntegMeca != nullptr) ? lesPtIntegMeca->NbPti() : 0;
  const int dim = ParaGlob::Dimension();
  BaseH repere(3, 3);
  // One table serves all the points. Its size follows the space dimension, which
  // DefRepereAnisotropie requires to be 3, so it matches the base copied into it.
  Tableau<Coordonnee> tab(dim, Coordonnee(dim));
  for (int i = 1; i <= nbpti; i++)
  {
    // Rebuilt at each point because the function's arguments are evaluated there.
    DefRepereAnisotropie(i, lesFonctionsnD, bloc, repere);
    for (int j = 1; j <= dim; j++)
      for (int k = 1; k <= dim; k++) tab(j)(k) = repere(j)(k);
    // A point without a law record still has its frame built and checked, but the frame is not
    // handed on. The table is overwritten at the next turn.
    if (i <= tab_save_loi.Taille() && tab_save_loi(i) != nullptr) tab_save_loi(i)->Complete_SaveResul(bloc, tab, loiComp);
  }
}
