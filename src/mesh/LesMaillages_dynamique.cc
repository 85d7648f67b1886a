// One request of a dynamic, contact or status-changing algorithm applied to every node or
// element of every mesh: velocity and acceleration unknowns, the smallest edge over wave
// speed, bulk viscosity, statuses of families of unknowns, bounding boxes, the
// node-to-elements index and the accuracy flag.

#include "mesh/LesMaillages.h"

#include <algorithm>
#include <iostream>
#include <list>
#include <utility>

#include "boundary/Front.h"
#include "containers/Basiques.h"
#include "elements/ElemMeca.h"
#include "elements/Element.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "geometry/Vecteur.h"
#include "mesh/LesMaillages_boucles.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"

using lesmaillages::PourChaqueElement;
using lesmaillages::PourChaqueNoeud;

namespace {

// premier, premier+1, ... up to the dimension, value 0 and status s. In an axisymmetric
// 3D problem the third is out of service whatever s; a 2D axisymmetric problem has no
// third member, so nothing is replaced.
Tableau<Ddl> Famille_vectorielle(Enum_ddl premier, Enum_boolddl s)
{
  const int dim = ParaGlob::Dimension();
  Tableau<Ddl> t(dim);
  for (int i = 1; i <= dim; ++i)
    t(i) = Ddl(static_cast<Enum_ddl>(premier + i - 1), 0., s);
  if (ParaGlob::AxiSymetrie() && dim == 3)
    t(3) = Ddl(static_cast<Enum_ddl>(premier + 2), 0., HSLIBRE);
  return t;
}

// For each (kind, status) in order, every member of the kind's family in the dimension,
// value 0, with that status.
Tableau<Ddl> Familles_etendues(const std::list<std::pair<Enum_ddl, Enum_boolddl> >& kinds)
{
  int n = 0;
  for (const auto& k : kinds) n += TableauTypeDdl(k.first).Taille();
  Tableau<Ddl> t(n);
  int j = 0;
  for (const auto& k : kinds)
  {
    const Tableau<Enum_ddl> fam = TableauTypeDdl(k.first);
    for (int i = 1; i <= fam.Taille(); ++i)
      t(++j) = Ddl(fam(i), 0., k.second);
  }
  return t;
}

// The mechanical element e is, or null.
ElemMeca* Meca(Element& e)
{
  return e.Id_TypeProblem() == MECA_SOLIDE_DEFORMABLE ? dynamic_cast<ElemMeca*>(&e) : nullptr;
}

}  // namespace

void LesMaillages::Plus_Les_ddl_Vitesse(Enum_boolddl s)
{
  // a nodal thickness carries no velocity: out of the unknowns of the time scheme
  epaisseurs_condensees = true;
  PourChaqueNoeud(tabMaillage, nbMaillageTotal, [](Noeud& n) {
    if (n.Existe_ici(EPAIS))
      n.Met_hors_service(EPAIS);
  });
  const Tableau<Ddl> vitesses = Famille_vectorielle(V1, s);
  PourChaqueNoeud(tabMaillage, nbMaillageTotal, [&](Noeud& n) {
    if (!n.Existe_ici(X1))
      return;
    Tableau<Ddl> t(vitesses);
    n.PlusTabDdl(t);
  });
}

void LesMaillages::Plus_Les_ddl_Acceleration(Enum_boolddl s)
{
  const Tableau<Ddl> accelerations = Famille_vectorielle(GAMMA1, s);
  PourChaqueNoeud(tabMaillage, nbMaillageTotal, [&](Noeud& n) {
    if (!n.Existe_ici(X1))
      return;
    Tableau<Ddl> t(accelerations);
    n.PlusTabDdl(t);
  });
  PourChaqueElement(tabMaillage, nbMaillageTotal, [](Element& e) {
    if (ElemMeca* m = Meca(e))
      m->Active_conteneurs_metrique_acceleration();
  });
}

double LesMaillages::Longueur_arrete_mini_sur_c(Enum_dure temps)
{
  double mini = ConstMath::tresgrand;
  PourChaqueElement(tabMaillage, nbMaillageTotal, [&](Element& e) {
    if (ElemMeca* m = Meca(e))
      mini = std::min(mini, m->Long_arrete_mini_sur_c(temps));
  });
  return mini;
}

void LesMaillages::Init_bulk_viscosity(int mode, const DeuxDoubles& coef)
{
  if (mode == 0)
    return;
  ElemMeca::ActiveBulkViscosity(mode);
  ElemMeca::ChangeCoefsBulkViscosity(coef);
}

void LesMaillages::ChangeToutesLesConditions(const Tableau<Ddl>& ta)
{
  std::list<std::pair<Enum_ddl, Enum_boolddl> > kinds;
  for (int i = 1; i <= ta.Taille(); ++i) kinds.emplace_back(ta(i).Id_nom(), ta(i).Retour_Fixe());
  const Tableau<Ddl> t = Familles_etendues(kinds);
  PourChaqueNoeud(tabMaillage, nbMaillageTotal, [&](Noeud& n) { n.ChangeToutesLesConditions(t); });
}

void LesMaillages::ChangeStatut(int cas, Enum_ddl e)
{
  PourChaqueNoeud(tabMaillage, nbMaillageTotal, [&](Noeud& n) { n.ChangeStatut(cas, e); });
}

void LesMaillages::ChangeStatut(int cas, Enum_boolddl s)
{
  PourChaqueNoeud(tabMaillage, nbMaillageTotal, [&](Noeud& n) { n.ChangeStatut(cas, s); });
}

void LesMaillages::Libere_Ddl_representatifs_des_physiques(Enum_boolddl s)
{
  if (ddl_representatifs_des_physiques.empty())
    return;
  std::list<std::pair<Enum_ddl, Enum_boolddl> > kinds;
  for (Enum_ddl e : ddl_representatifs_des_physiques) kinds.emplace_back(e, s);
  const Tableau<Ddl> t = Familles_etendues(kinds);
  PourChaqueNoeud(tabMaillage, nbMaillageTotal, [&](Noeud& n) { n.ChangeToutesLesConditions(t); });
}

Tableau<Vecteur> LesMaillages::Taille_boite(int nbmail)
{
  KV_VERIF(nbmail >= 1 && nbmail <= nbMaillageTotal, "\n erreur, le numéro de maillage demandé est érroné,"
                                                         << " nbmail = " << nbmail
                                                         << " \n LesMaillages::Taille_boite(int nbmail) ");
  return tabMaillage(nbmail)->Taille_boiteMail();
}

Tableau<Vecteur> LesMaillages::Taille_boite()
{
  Tableau<Vecteur> boite(2);
  for (int i = 1; i <= nbMaillageTotal; ++i)
  {
    const Tableau<Vecteur> b = tabMaillage(i)->Taille_boiteMail();
    // A mesh without node has an empty box: it widens nothing.
    if (b(1).Taille() == 0)
      continue;
    if (boite(1).Taille() == 0)
    {
      boite = b;
      continue;
    }
    for (int j = 1; j <= boite(1).Taille(); ++j)
    {
      boite(1)(j) = std::min(boite(1)(j), b(1)(j));
      boite(2)(j) = std::max(boite(2)(j), b(2)(j));
    }
  }
  return boite;
}

void LesMaillages::Mise_a_jour_boite_encombrement_elem_front(Enum_dure temps)
{
  for (int i = 1; i <= nbMaillageTotal; ++i)
  {
    Maillage& m = *tabMaillage(i);
    for (int j = 1; j <= m.Nombre_element(); ++j)
    {
      Element& e = m.Element_mail(j);
      if (e.Existe_frontiere())
        e.Boite_encombre_element(temps);
    }
    for (Front& f : m.ListFront()) f.Boite_encombrement_frontiere(temps, 0.);
  }
}

const Tableau<const Tableau<List_io<Element*> >*>& LesMaillages::Indice()
{
  tt_indice.Change_taille(nbMaillageTotal);
  for (int i = 1; i <= nbMaillageTotal; ++i) tt_indice(i) = &tabMaillage(i)->Indice();
  return tt_indice;
}

void LesMaillages::Drapeau_preparation_calcul_precis(int niveau)
{
  PourChaqueElement(tabMaillage, nbMaillageTotal, [niveau](Element& e) { e.Drapeau_preparation_calcul_precis(niveau); });
}
