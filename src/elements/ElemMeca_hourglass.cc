// Hourglass control: an internal, fully integrated element of the same geometry and
// interpolation, on the host's nodes and with its law, whose response (kind 1) or whose
// first stiffness used as a linear spring on the nodal increment (kind 2) is added, scaled,
// to the host's. The work vectors are class-wide: a warm evaluation allocates nothing.

#include <cmath>
#include <iostream>
#include <string>

#include "Resolin/Mat_pleine.h"
#include "blocks/Bloc.h"
#include "elements/ElemMeca.h"
#include "enums/EnumElemTypeProblem.h"
#include "enums/Enum_geom.h"
#include "enums/Enum_interpol.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"
#include "nodes/DdlElement.h"
#include "nodes/Noeud.h"

// Entry 1 receives the nodal increment and entry 2 the spring force. They hold good only until the
// next element is evaluated, so they must be read at once and two evaluations must not overlap.
Tableau<Vecteur> ElemMeca::vec_hourglass;

namespace {

// Being declared noreturn, it can end the default branch of a switch without a break or a return.
[[noreturn]] void Cas_non_defini(const char* operation)
{
  KV_ARRET("\n*** Erreur : cas de gestop, d'hourglass non defini !\n" << operation << "\n");
}

}  // namespace

// Builds the internal elements, one for the full kind and two for the reduced one, and gives them
// the host's nodes and law. The name and the variant are checked before any member is changed.
void ElemMeca::Init_hourglass_comp(const ElemGeomC0&, const std::string& variante, LoiAbstraiteGeneral* loi,
                                   const BlocGen& bloc)
{
  const std::string& nom = bloc.Nom(1);
  if (!Type_Enum_StabHourglass_existe(nom))
  {
    std::cout << "\n erreur, le type " << nom << " de gestion d'hourglass n'existe pas !!";
    if (ParaGlob::NiveauImpression() > 5) std::cout << "\n ElemMeca::Init_hourglass_comp(...";
    std::cout << std::endl;
    Sortie(1);
  }
  const Enum_StabHourglass genre = Id_Nom_StabHourglass(nom.c_str());
  int nb = 0;
  switch (genre)
  {
    case STABHOURGLASS_PAR_COMPORTEMENT: nb = 1; break;
    case STABHOURGLASS_PAR_COMPORTEMENT_REDUIT: nb = 2; break;
    default: Cas_non_defini("ElemMeca::Init_hourglass_comp(...");
  }
  // An internal element of the host's own kind would share the host's work storage: its
  // evaluation would overwrite the residual and stiffness it is added to.
  KV_VERIF(variante != infos_annexes,
           "\n Erreur dans le choix d'un element interne utilise pour le blocage d'hourglass ****** "
               << "\n l'element : " << Nom_interpol(id_interpol) << " " << Nom_geom(id_geom) << " " << variante
               << " est du meme genre que l'element " << num_elt
               << " a stabiliser: il ne peut pas servir au blocage d'hourglass \n");
  type_stabHourglass = genre;
  coefStabHourglass = bloc.Val(1);
  for (int i = 1; i <= tab_elHourglass.Taille(); ++i)
  {
    delete tab_elHourglass(i);
    tab_elHourglass(i) = nullptr;
  }
  // The stored stiffness came from the elements just deleted. Clearing it makes the next
  // evaluation of the reduced kind compute a new one.
  delete raid_hourglass_transitoire;
  raid_hourglass_transitoire = nullptr;
  tab_elHourglass.Change_taille(nb, nullptr);
  for (int k = 1; k <= nb; ++k)
  {
    const std::string& var = (k == 1) ? variante : infos_annexes;
    // The offsets separate the internal numbers from the host's: host 12 gives 1000012 and
    // 20000012.
    const int numero = num_elt + (k == 1 ? 1000000 : 20000000);
    Element* e = Nouvel_element_hourglass(num_elt, numero, var);
    // The cast gives null both when nothing was built and when the element is not a mechanical
    // one; deleting e is valid in either case.
    ElemMeca* em = dynamic_cast<ElemMeca*>(e);
    if (em == nullptr)
    {
      delete e;
      std::cout << "\n Erreur dans le choix d'un element interne utilise pour le blocage d'hourglass ****** "
                << "\n l'element : " << Nom_interpol(id_interpol) << " " << Nom_geom(id_geom) << " " << var
                << " n'est pas present dans le programme ! " << std::endl;
      if (ParaGlob::NiveauImpression() > 5) std::cout << "\n \tElemMeca::Init_hourglass_comp(..." << std::endl;
      Sortie(1);
    }
    tab_elHourglass(k) = em;
    Tableau<Noeud*>& tn = em->Tab_noeud();
    // Nodes are matched by rank, and the internal residual and stiffness are later added term by
    // term to the host's, so the node counts must agree.
    KV_VERIF(tn.Taille() == tab_noeud.Taille(),
             "\n Erreur: l'element interne de blocage d'hourglass a " << tn.Taille() << " noeuds, l'element "
                                                                      << num_elt << " en a " << tab_noeud.Taille()
                                                                      << "\n ElemMeca::Init_hourglass_comp(...\n");
    for (int n = 1; n <= tn.Taille(); ++n) tn(n) = tab_noeud(n);
    em->DefLoi(loi);
  }
  // Increment_hourglass makes the same size check; doing it here takes that allocation out of the
  // first evaluation.
  if (nb == 2 && vec_hourglass.Taille() <= 2) vec_hourglass.Change_taille(3);
}

// The internal elements keep their own table of node pointers, which must be set again when the
// host's nodes are replaced. The call is passed on so that an internal element can update its own
// internal elements too.
void ElemMeca::Noeuds_changes()
{
  for (int k = 1; k <= tab_elHourglass.Taille(); ++k)
  {
    if (tab_elHourglass(k) == nullptr) continue;
    Tableau<Noeud*>& tn = tab_elHourglass(k)->Tab_noeud();
    for (int n = 1; n <= tn.Taille() && n <= tab_noeud.Taille(); ++n) tn(n) = tab_noeud(n);
    tab_elHourglass(k)->Noeuds_changes();
  }
}

// Geometry, interpolation and problem are the host's, so the variant alone sets the new element
// apart. The caller owns the result and must check its type.
Element* ElemMeca::Nouvel_element_hourglass(int num_mail, int num_elt, const std::string& variante) const
{
  return Element::Choix_element(num_mail, num_elt, id_geom, id_interpol, id_problem, variante);
}

// Rebuilds the internal elements instead of sharing them, and ties them to this element's nodes,
// not the source's. The law pointer is shared with the source.
void ElemMeca::Copie_hourglass(const ElemMeca& e)
{
  tab_elHourglass.Change_taille(e.tab_elHourglass.Taille(), nullptr);
  for (int i = 1; i <= e.tab_elHourglass.Taille(); ++i)
  {
    const ElemMeca* s = e.tab_elHourglass(i);
    if (s == nullptr) continue;
    // (the source is whole: its family builds the internal elements it built)
    Element* n = e.Nouvel_element_hourglass(s->num_maillage, s->num_elt, s->infos_annexes);
    ElemMeca* em = dynamic_cast<ElemMeca*>(n);
    if (em == nullptr)
    {
      delete n;
      // The entry stays null, and Element_hourglass stops with a message if the control then needs
      // it.
      continue;
    }
    tab_elHourglass(i) = em;
    Tableau<Noeud*>& tn = em->Tab_noeud();
    for (int k = 1; k <= tn.Taille() && k <= tab_noeud.Taille(); ++k) tn(k) = tab_noeud(k);
    if (s->loiComp != nullptr) em->DefLoi(s->loiComp);
  }
  // A copy of its own is needed because Init_hourglass_comp deletes this matrix; a shared one
  // would be freed twice.
  if (e.raid_hourglass_transitoire != nullptr) raid_hourglass_transitoire = new Mat_pleine(*e.raid_hourglass_transitoire);
}

// Both kinds of control evaluate the first internal element only. The reference is not const
// because evaluating the element changes its state.
ElemMeca& ElemMeca::Element_hourglass(const char* operation) const
{
  KV_VERIF(tab_elHourglass.Taille() >= 1 && tab_elHourglass(1) != nullptr,
           "\n *** erreur, l'element " << num_elt << " du maillage " << num_maillage
                                       << " demande un controle d'hourglass mais n'a pas d'element interne "
                                       << "(Init_hourglass_comp non appele)\n " << operation << "\n");
  return *tab_elHourglass(1);
}

void ElemMeca::Increment_hourglass()
{
  // a nodal block holds the element's own components (a 3D element in an axisymmetric
  // problem keeps its three)
  const int nbne = tab_noeud.Taille();
  // For instance, 24 unknowns on 8 nodes give 3 components per node; the first component of node 2
  // then goes to entry 4.
  const int dim = TableauDdl().NbDdl() / nbne;
  const int n = nbne * dim;
  if (vec_hourglass.Taille() < 3) vec_hourglass.Change_taille(3);
  Vecteur& dX = vec_hourglass(1);
  if (dX.Taille() != n) dX.Change_taille(n);
  if (vec_hourglass(2).Taille() != n) vec_hourglass(2).Change_taille(n);
  for (int r = 1; r <= nbne; ++r)
  {
    const Noeud& noe = *tab_noeud(r);
    const Coordonnee& x_tdt = *noe.Coord2();
    // The increment runs from the position at t to the one at tdt, so the nodes must already hold
    // their tdt coordinates.
    for (int c = 1; c <= dim; ++c) dX((r - 1) * dim + c) = x_tdt(c) - noe.Coord1(c);
  }
}

// R := Ks dX in vec_hourglass(2), scaled by the signed coefficient (the coefficient, or its
// opposite when dX Ks dX < 0); residu -= R; returns the signed coefficient and sets E_Hourglass.
double ElemMeca::Force_hourglass_lineaire(const Mat_pleine& Ks)
{
  Increment_hourglass();
  const Vecteur& dX = vec_hourglass(1);
  Vecteur& R = vec_hourglass(2);
  const int n = dX.Taille();
  KV_VERIF(Ks.Nb_ligne() == n && Ks.Nb_colonne() == n && residu->Taille() == n,
           "\n *** erreur de dimension dans le controle d'hourglass de l'element " << num_elt << ": raideur "
                                                                                 << Ks.Nb_ligne() << " x "
                                                                                 << Ks.Nb_colonne() << ", " << n
                                                                                 << " ddl\n");
  double e = 0.;
  for (int i = 1; i <= n; ++i)
  {
    double s = 0.;
    for (int j = 1; j <= n; ++j) s += Ks(i, j) * dX(j);
    R(i) = s;
    e += dX(i) * s;
  }
  e *= 0.5;
  // With a coefficient of 0.1 and dX Ks dX = -4, e is -2, c is -0.1 and the energy is +0.2. A
  // positive coefficient thus never gives a negative hourglass energy.
  const double c = (e < 0.) ? -coefStabHourglass : coefStabHourglass;
  Vecteur& res = *residu;
  for (int i = 1; i <= n; ++i)
  {
    R(i) *= c;
    // The force is subtracted while Cal_implicit_hourglass adds c Ks to the stiffness: the
    // stiffness is the opposite of the residual's derivative.
    res(i) -= R(i);
  }
  E_Hourglass = c * e;
  return c;
}

void ElemMeca::Cal_implicit_hourglass(const ParaAlgoControle& pa)
{
  // Reset before the switch, so an element without control reports zero energy.
  E_Hourglass = 0.;
  switch (type_stabHourglass)
  {
    case STABHOURGLASS_NON_DEFINIE: return;
    case STABHOURGLASS_PAR_COMPORTEMENT:
    {
      ElemMeca& el = Element_hourglass("ElemMeca::Cal_implicit_hourglass()");
      // The result points to matrices outside this element, so it is added to the host's before
      // anything else is evaluated.
      const Element::ResRaid rr = el.Calcul_implicit(pa);
      const double c = coefStabHourglass;
      Mat_pleine& K = *raideur;
      Vecteur& R = *residu;
      const Mat_pleine& Ki = *rr.raid;
      const Vecteur& Ri = *rr.res;
      const int n = R.Taille();
      for (int i = 1; i <= n; ++i)
      {
        // The internal residual is added with its own sign, unlike the spring force of the reduced
        // kind, which is subtracted.
        R(i) += c * Ri(i);
        for (int j = 1; j <= n; ++j) K(i, j) += c * Ki(i, j);
      }
      const EnergieMeca& en = el.EnergieTotaleElement();
      E_Hourglass = c * (en.EnergieElastique() + en.DissipationPlastique() + en.DissipationVisqueuse());
      return;
    }
    case STABHOURGLASS_PAR_COMPORTEMENT_REDUIT:
    {
      // The stiffness is computed once, at the first evaluation, and then stays frozen while the
      // geometry changes. It is copied because a later evaluation of the internal element may
      // overwrite its matrix.
      if (raid_hourglass_transitoire == nullptr)
      {
        ElemMeca& el = Element_hourglass("ElemMeca::Cal_implicit_hourglass()");
        raid_hourglass_transitoire = new Mat_pleine(*el.Calcul_implicit(pa).raid);
      }
      const Mat_pleine& Ks = *raid_hourglass_transitoire;
      // The returned coefficient already carries the sign chosen from the energy. Using it for the
      // stiffness as well keeps the tangent consistent with the force.
      const double c = Force_hourglass_lineaire(Ks);
      Mat_pleine& K = *raideur;
      const int n = Ks.Nb_ligne();
      for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) K(i, j) += c * Ks(i, j);
      return;
    }
    default: Cas_non_defini("ElemMeca::Cal_implicit_hourglass()");
  }
}

void ElemMeca::Cal_explicit_hourglass(bool atdt, const ParaAlgoControle& pa)
{
  switch (type_stabHourglass)
  {
    case STABHOURGLASS_NON_DEFINIE: return;
    case STABHOURGLASS_PAR_COMPORTEMENT:
    {
      ElemMeca& el = Element_hourglass("ElemMeca::Cal_explicit_hourglass(bool)");
      // atdt selects the configuration for this kind only; the reduced kind works on the increment
      // from t to tdt whatever its value.
      const Vecteur& Ri = atdt ? *el.CalculResidu_tdt(pa) : *el.CalculResidu_t(pa);
      Vecteur& R = *residu;
      for (int i = 1; i <= R.Taille(); ++i) R(i) += coefStabHourglass * Ri(i);
      return;
    }
    case STABHOURGLASS_PAR_COMPORTEMENT_REDUIT:
    {
      if (raid_hourglass_transitoire != nullptr && drapeau_calcul_precis <= 18)
      {
        Force_hourglass_lineaire(*raid_hourglass_transitoire);
        return;
      }
      // a level of 19 or more recomputes the internal element; a stored stiffness stays
      ElemMeca& el = Element_hourglass("ElemMeca::Cal_explicit_hourglass(bool)");
      const Mat_pleine& K = *el.Calcul_implicit(pa).raid;
      // The first stiffness is kept and later ones are not stored. At level 19 or more the fresh
      // matrix serves this call alone, and a later call at 18 or less goes back to the first one.
      if (raid_hourglass_transitoire == nullptr) raid_hourglass_transitoire = new Mat_pleine(K);
      Force_hourglass_lineaire(K);
      return;
    }
    default: Cas_non_defini("ElemMeca::Cal_explicit_hourglass(bool)");
  }
}
