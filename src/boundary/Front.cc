/*
 * Ties a copied boundary element to its owner and answers contact pre-selection with an
 * axis-aligned box. The box follows from the nodes at a chosen time plus margins, so it is valid
 * only for the positions it was last computed from and must be recomputed once the nodes move.
 * Side tests go to the boundary element, except in dimension 1 where the owner decides. Neighbours
 * are plain pointers held in an owned table, so their Fronts must outlive it. The restart record
 * is read back word for word in the order it is written.
 */
#include "boundary/Front.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "boundary/ElFrontiere.h"
#include "control/ParaAlgoControle.h"
#include "enums/Enum_geom.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "nodes/Noeud.h"
#include "reference_elements/ElemGeomC0.h"

Front::Front() = default;

Front::Front(const ElFrontiere& el, ProprietaireFront* owner, int num, int angle)
  : elem(el.NevezElemFront()), ptEl(owner), num_frontiere(num), boite(ParaGlob::Dimension()), angle_mort(angle)
{
  // A null owner falls back to the initial coordinates; no displacement allowance is added here.
  const bool a_t = owner != nullptr && owner->Coord_t_front();
  Boite_encombrement_frontiere(a_t ? TEMPS_t : TEMPS_0, 0.);
}

Front::Front(const Front& a)
  : elem(a.elem == nullptr ? nullptr : a.elem->NevezElemFront()), ptEl(a.ptEl), num_frontiere(a.num_frontiere),
    boite(a.boite), angle_mort(a.angle_mort)
{
  // Only the table is duplicated, its pointers still lead to the same neighbours. As operator==
  // compares table addresses, a copy with neighbours differs from its source, while MemeOrigine
  // ignores the tables.
  if (a.tabmitoyen != nullptr && a.tabmitoyen->Taille() != 0)
    tabmitoyen = new Tableau<Front*>(*a.tabmitoyen);
}

Front& Front::operator=(const Front& a)
{
  if (this == &a)
    return *this;
  // The cached signs belong to the boundary element about to be replaced. Clearing after the
  // self-assignment test keeps them when nothing changes.
  signes_t0.clear();
  // Three cases: no source element drops ours, no element here takes a new copy, and two elements
  // assign through the virtual operator, which needs them to be of one kind.
  if (a.elem == nullptr)
  {
    delete elem;
    elem = nullptr;
  }
  else if (elem == nullptr)
    elem = a.elem->NevezElemFront();
  else
    *elem = *a.elem;
  num_frontiere = a.num_frontiere;
  ptEl = a.ptEl;
  if (a.tabmitoyen != nullptr)
  {
    if (tabmitoyen == nullptr)
      tabmitoyen = new Tableau<Front*>(*a.tabmitoyen);
    else
      *tabmitoyen = *a.tabmitoyen;
  }
  else
  {
    delete tabmitoyen;
    tabmitoyen = nullptr;
  }
  boite = a.boite;
  angle_mort = a.angle_mort;
  return *this;
}

Front::~Front()
{
  delete elem;
  delete tabmitoyen;
}

int Front::NumMail() const { return ptEl->Num_maillage_front(); }

void Front::DefMitoyen(const Tableau<Front*>& tab)
{
  if (tab.Taille() == 0)
  {
    delete tabmitoyen;
    tabmitoyen = nullptr;
    return;
  }
  if (tabmitoyen == nullptr)
    tabmitoyen = new Tableau<Front*>(tab);
  else
    *tabmitoyen = tab;
}

void Front::AjoutMitoyen(Front* f)
{
  if (tabmitoyen == nullptr)
  {
    tabmitoyen = new Tableau<Front*>(1);
    (*tabmitoyen)(1) = f;
    return;
  }
  const int n = tabmitoyen->Taille();
  // The test is operator== on the Fronts, not on the pointers: a distinct object with equal
  // contents is also refused.
  for (int i = 1; i <= n; i++)
    if (*(*tabmitoyen)(i) == *f)
      return;
  tabmitoyen->Change_taille(n + 1);
  (*tabmitoyen)(n + 1) = f;
}

// Example in 2D with nodes spanning (0,0) to (10,2), factor 1.1, no bulge, ratio 0.5 and fixed
// addition 0.1: d goes from (1,0.2) to (1.5,0.7), then (1.6,0.8), giving corners (-1.6,-0.8) and
// (11.6,2.8). With dep = 0.5 each side moves out by 1 more.
void Front::Boite_encombrement_frontiere(Enum_dure temps, double dep)
{
  KV_VERIF(elem != nullptr, "\n *** erreur, la frontiere n'est pas definie  "
                                << "\n Front::Boite_encombrement_frontiere(... " << std::endl);
  const Tableau<Noeud*>& tab = elem->TabNoeud_const();
  Coordonnee& mini = boite.Premier();
  Coordonnee& maxi = boite.Second();
  for (int i = 1; i <= tab.Taille(); i++)
  {
    Coordonnee X;
    switch (temps)
    {
      case TEMPS_0: X = tab(i)->Coord0(); break;
      case TEMPS_t: X = tab(i)->Coord1(); break;
      // Any other time reads the t+dt coordinates through a pointer, so the nodes must already
      // have them.
      default: X = *tab(i)->Coord2(); break;
    }
    // The first node overwrites both corners, so nothing of the previous box or its margins
    // survives.
    if (i == 1)
    {
      mini = X;
      maxi = X;
    }
    else
    {
      mini.Modif_en_min(X);
      maxi.Modif_en_max(X);
    }
  }
  const ParaAlgoControle& para = ParaAlgoControle::EnVigueur();
  Coordonnee d = (maxi - mini) * (para.Extra_boite_prelocalisation() - 1.);
  // a curved quadratic face bulges past its nodes, by up to the distance of its mid-side
  // nodes from the chord of its corners (the centre of a serendipity face stands twice as
  // far as they do)
  d.Ajout_meme_valeur(elem->Bombement(temps));
  // The proportional margin is zero along an axis where the nodes are aligned, as for a flat face
  // normal to it. This term, taken from the largest component of d, gives thickness in every
  // direction.
  double r = d.Max_val_abs() * para.Rapport_Extra_boite_mini_prelocalisation();
  // The owner's thickness replaces the margin only if larger; the two are not summed.
  if (ParaGlob::Dimension() == 3 && ptEl != nullptr)
    r = std::max(r, ptEl->Epaisseur_front(temps));
  d.Ajout_meme_valeur(r);
  d.Ajout_meme_valeur(para.Ajout_extra_boite_prelocalisation());
  mini -= d;
  maxi += d;
  // The allowance counts twice on each side, so the box widens by 4 dep along each axis.
  if (dep != 0.)
  {
    mini.Ajout_meme_valeur(-2. * dep);
    maxi.Ajout_meme_valeur(2. * dep);
  }
}

bool Front::In_boite_emcombrement_front(const Coordonnee& M) const { return In_boite_emcombrement_front(M, 0.); }

bool Front::In_boite_emcombrement_front(const Coordonnee& M, double e) const
{
  const int dim = ParaGlob::Dimension();
  const Coordonnee mini = boite.Premier();
  const Coordonnee maxi = boite.Second();
  KV_VERIF(M.Dimension() == dim && mini.Dimension() == dim,
           "\n *** pb de dimensions non coherente !! " << "\n Front::In_boite_emcombrement_front(...");
  // One axis outside is enough to reject. With bounds 0 and 1 and e = 0.25, a coordinate of 1.25
  // is still accepted.
  for (int i = dim; i >= 1; i--)
    if (M(i) < mini(i) - e || M(i) > maxi(i) + e)
      return false;
  return true;
}

bool Front::BonCote_t(const Coordonnee& M, double& dist) const
{
  // In dimension 1 the point is on the outer side when the owner reports 0 for it; dist is then
  // just a large constant, not a measured distance.
  if (ParaGlob::Dimension() == 1)
  {
    dist = ConstMath::grand;
    return ptEl->Interne_front(TEMPS_t, M) == 0;
  }
  return elem->BonCote_t(M, dist);
}

bool Front::BonCote_tdt(const Coordonnee& M, double& dist) const
{
  if (ParaGlob::Dimension() == 1)
  {
    dist = ConstMath::grand;
    return ptEl->Interne_front(TEMPS_tdt, M) == 0;
  }
  return elem->BonCote_tdt(M, dist);
}

bool Front::MemeOrigine(const Front& a) const
{
  // Null elements are compared as pointers, so two Fronts without element match and one without
  // never matches one with.
  const bool memes_elems = (elem == nullptr || a.elem == nullptr) ? elem == a.elem : *elem == *a.elem;
  return memes_elems && ptEl == a.ptEl && num_frontiere == a.num_frontiere;
}

bool Front::operator==(const Front& a) const
{
  return MemeOrigine(a) && tabmitoyen == a.tabmitoyen && angle_mort == a.angle_mort;
}

// Lexicographic order: mesh 1, element 9 comes before mesh 2, element 1. Two Fronts with the same
// three numbers are equivalent here even if their boundary elements differ. Both need an owner.
bool Front::operator<(const Front& a) const
{
  if (NumMail() != a.NumMail())
    return NumMail() < a.NumMail();
  if (ptEl->Num_elt_front() != a.ptEl->Num_elt_front())
    return ptEl->Num_elt_front() < a.ptEl->Num_elt_front();
  return num_frontiere < a.num_frontiere;
}

void Front::Affiche(int cas) const
{
  if (elem == nullptr)
  {
    std::cout << "\n element de frontiere associe a un element fini: FRONTIERE NON DEFINIE !! ";
    return;
  }
  if (cas == 1)
  {
    std::cout << " front ";
    if (angle_mort != 0)
      std::cout << "(angle mort) ";
    std::cout << num_frontiere << " de l'EF " << ptEl->Num_elt_front() << " du mail. " << ptEl->Num_maillage_front()
              << std::flush;
    return;
  }
  std::cout << "\n element de frontiere du maillage " << ptEl->Num_maillage_front() << " , cree par l'element "
            << ptEl->Num_elt_front() << " de numero " << num_frontiere << " , de type de geometrie: "
            << Nom_type_geom(elem->Type_geom_front()) << " , avec une interpolation:"
            << Nom_interpol(elem->ElementGeometrique().TypeInterpolation());
  if (angle_mort != 0)
    std::cout << " ( represente un angle mort) , ";
  std::cout << " , constitue des noeuds: ";
  const Tableau<Noeud*>& tab = elem->TabNoeud_const();
  for (int i = 1; i <= tab.Taille(); i++)
    std::cout << tab(i)->Num_noeud() << " , ";
  std::cout << " , et contiend les degres de liberte suivants: " << elem->DdlElem_const();
  if (tabmitoyen == nullptr)
    std::cout << "\n *** aucun element mitoyen !!!! ***  ";
  else
  {
    std::cout << "\n " << tabmitoyen->Taille() << " elements mitoyens: ( ";
    for (int i = 1; i <= tabmitoyen->Taille(); i++)
      std::cout << (*tabmitoyen)(i)->ptEl->Num_elt_front() << " , ";
    std::cout << ")  ";
  }
}

void Front::Ecriture_base_info_front(std::ostream& sort) const
{
  // The blanks around each item keep the words separable for the reader's >>. Box, owner and
  // neighbours are not recorded.
  sort << "Front ";
  if (elem != nullptr)
  {
    sort << " 1 ";
    elem->Ecriture_base_info_ElFrontiere_pour_projection(sort);
  }
  else
    sort << " 0 ";
  sort << " am= " << angle_mort << " ";
}

int Front::Signe_normale_t0(const Noeud* noe) const
{
  // The first entry for a node wins, and 0 is kept for "not found", so it must not be stored as a
  // sign.
  for (const auto& s : signes_t0)
    if (s.first == noe)
      return s.second;
  return 0;
}

void Front::Garde_signe_normale_t0(const Noeud* noe, int signe) const
{
  // Appends without searching: call it only after Signe_normale_t0 has returned 0 for this node.
  signes_t0.emplace_back(noe, static_cast<signed char>(signe));
}

void Front::Lecture_base_info_front(std::istream& ent)
{
  signes_t0.clear();
  std::string nom;
  ent >> nom;
  if (nom != "Front")
    SortieMotInattendu(nom, "Front");
  int avec = 0;
  ent >> avec;
  // Flag 1 means that a projection state follows; it is read into the existing element, since the
  // record does not carry what is needed to create one.
  if (avec != 0)
  {
    KV_VERIF(elem != nullptr, "\n *** erreur, la frontiere n'est pas definie  "
                                  << "\n Front::Lecture_base_info_front(... " << std::endl);
    elem->Lecture_base_info_ElFrontiere_pour_projection(ent);
  }
  ent >> nom;
  if (nom != "am=")
    SortieMotInattendu(nom, "am=");
  ent >> angle_mort;
}
