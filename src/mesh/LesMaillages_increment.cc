// Commit and roll-back of an increment over all meshes, with the integrals and statistics
// whose values at t are published as global quantities; storage of the values at t+dt.

#include "mesh/LesMaillages.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "elements/Element.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "mesh/LesMaillages_boucles.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"

using lesmaillages::PourChaqueElement;
using lesmaillages::PourChaqueNoeud;

namespace {

// The global quantity published under the name carried by the value of q, for update.
// A missing name or quantity stops the run with the lead-in and operation names given.
TypeQuelconque& Publiee(ParaGlob& para, const TypeQuelconque& q, const char* entete, const char* op_nom,
                        const char* op_absente)
{
  const std::string* nom = q.Const_Grandeur_pointee() ? q.Const_Grandeur_pointee()->Nom_ref() : nullptr;
  KV_VERIF(nom != nullptr, entete << " nom_de_ref est nul, on ne peut pas continuer  " << op_nom << "\n");
  KV_VERIF(para.GrandeurGlobal(*nom) != nullptr, entete << " la variable globale  " << *nom
                                                        << ", n'est pas disponible, on ne peut pas continuer  "
                                                        << op_absente << "\n");
  return *para.Mise_a_jour_grandeur_consultable(*nom);
}

}  // namespace

void LesMaillages::Publie_groupes(bool commit)
{
  Tableau<TypeQuelconque>* courants[4] = {&integ_vol_typeQuel, &integ_vol_t_typeQuel, &statistique_typeQuel,
                                          &statistique_t_typeQuel};
  Tableau<TypeQuelconque>* a_t[4] = {&integ_vol_typeQuel_t, &integ_vol_t_typeQuel_t, &statistique_typeQuel_t,
                                     &statistique_t_typeQuel_t};
  const Tableau<const Reference*>* refs[4] = {&ref_integ_vol, &ref_integ_vol_t, &ref_statistique, &ref_statistique_t};
  const char* const entetes_commit[4] = {"\n *** pb dans l'integration  !! ", "\n *** pb dans l'integration  !! ",
                                         "\n *** pb dans statistique  !! ",
                                         "\n *** pb dans statistique avec cumul en temps  !! "};
  const char* const entetes_retour[4] = {"\n *** pb dans l'integration  !! ", "\n *** pb dans l'integration  !! ",
                                         "\n *** pb dans statistique  !! ",
                                         "\n *** pb dans statistique avec cumul en temps !! "};
  for (int g = 0; g < 4; ++g)
  {
    Tableau<TypeQuelconque>& c = *courants[g];
    Tableau<TypeQuelconque>& t = *a_t[g];
    for (int i = 1; i <= c.Taille(); ++i)
    {
      if ((*refs[g])(i) == nullptr)
        continue;  // created by a restart: left alone
      if (commit)
      {
        t(i).Grandeur_pointee()->Affectation_numerique(*c(i).Const_Grandeur_pointee());
        TypeQuelconque& pub = Publiee(*paraGlob, t(i), entetes_commit[g], "\n LesMaillages::TdtversT()",
                                      "\n LesMaillages::TdtversT()");
        pub.Grandeur_pointee()->Affectation_numerique(*t(i).Const_Grandeur_pointee());
      }
      else
      {
        // A value cumulated in time keeps what the failed step computed.
        if (g == 0 || g == 2)
          c(i).Grandeur_pointee()->Affectation_numerique(*t(i).Const_Grandeur_pointee());
        TypeQuelconque& pub = Publiee(*paraGlob, c(i), entetes_retour[g], "\n LesMaillages::TversTdt()",
                                      "\n LesMaillages::TversTdT()");
        pub.Grandeur_pointee()->Affectation_numerique(*t(i).Const_Grandeur_pointee());
      }
    }
  }
}

void LesMaillages::TdtversT()
{
  PourChaqueNoeud(tabMaillage, nbMaillageTotal, [](Noeud& n) { n.TdtversT(); });
  PourChaqueElement(tabMaillage, nbMaillageTotal, [](Element& e) { e.TdtversT(); });
  Publie_groupes(true);
}

void LesMaillages::TversTdt()
{
  PourChaqueNoeud(tabMaillage, nbMaillageTotal, [](Noeud& n) { n.TversTdt(); });
  PourChaqueElement(tabMaillage, nbMaillageTotal, [](Element& e) { e.TversTdt(); });
  Publie_groupes(false);
}

void LesMaillages::Travail_t()
{
  PourChaqueNoeud(tabMaillage, nbMaillageTotal, [](Noeud& n) { n.Travail_t(); });
}

void LesMaillages::Travail_t(int i)
{
  const Maillage& m = *tabMaillage(i);
  for (int j = 1; j <= m.Nombre_noeud(); ++j)
    m.Noeud_mail(j).Travail_t();
}

void LesMaillages::Travail_tdt()
{
  PourChaqueNoeud(tabMaillage, nbMaillageTotal, [](Noeud& n) { n.Travail_tdt(); });
}

void LesMaillages::Insert_coord1()
{
  PourChaqueNoeud(tabMaillage, nbMaillageTotal, [](Noeud& n) {
    if (!n.ExisteCoord1())
      n.Insert_coord1();
  });
}

double LesMaillages::Max_var_dep_t_a_tdt() const
{
  double maxi = 0.;
  for (int i = 1; i <= nbMaillageTotal; ++i) maxi = std::max(maxi, tabMaillage(i)->Max_var_dep_t_a_tdt());
  return maxi;
}

double LesMaillages::Min_dist2Noeud_des_elements(Enum_dure temps) const
{
  double mini = ConstMath::tresgrand;
  for (int i = 1; i <= nbMaillageTotal; ++i)
    mini = std::min(mini, tabMaillage(i)->Min_dist2Noeud_des_elements(temps));
  return mini;
}

void LesMaillages::InitNormaleAuxNoeuds()
{
  for (int i = 1; i <= nbMaillageTotal; ++i) tabMaillage(i)->InitNormaleAuxNoeuds();
}

void LesMaillages::MiseAjourNormaleAuxNoeuds_de_tdt_vers_T()
{
  for (int i = 1; i <= nbMaillageTotal; ++i) tabMaillage(i)->MiseAjourNormaleAuxNoeuds_de_tdt_vers_T();
}
