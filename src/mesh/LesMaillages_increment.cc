// Commit and roll-back of an increment over all meshes, with the integrals and statistics
// whose values at t are published as global quantities; storage of the values at t+dt.

#include "mesh/LesMaillages.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "elements/ElemMeca.h"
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
  // The pointer held by q is tested before its name is asked for, so a quantity without content
  // ends in the same message as one without a name.
  const std::string* nom = q.Const_Grandeur_pointee() ? q.Const_Grandeur_pointee()->Nom_ref() : nullptr;
  KV_VERIF(nom != nullptr, entete << " nom_de_ref est nul, on ne peut pas continuer  " << op_nom << "\n");
  // This check dereferences nom, so it must stay after the null test. It also guards the return,
  // which dereferences the result of a lookup by the same name.
  KV_VERIF(para.GrandeurGlobal(*nom) != nullptr, entete << " la variable globale  " << *nom
                                                        << ", n'est pas disponible, on ne peut pas continuer  "
                                                        << op_absente << "\n");
  return *para.Mise_a_jour_grandeur_consultable(*nom);
}

}  // namespace

// Handles the current values, their copies at t and the published quantities together. In both
// directions the published quantity ends up equal to the value at t.
void LesMaillages::Publie_groupes(bool commit)
{
  // The index g runs through all five tables in step: 0 and 1 are the volume integrals, 2 and 3
  // the statistics, the odd ones being cumulated in time. A change of order here must be carried
  // to the other tables and to the test on g in the roll-back.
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
    // The length comes from the current values alone, so the table at t and the references need at
    // least as many entries.
    for (int i = 1; i <= c.Taille(); ++i)
    {
      if ((*refs[g])(i) == nullptr)
        continue;  // created by a restart: left alone
      if (commit)
      {
        // The value at t is set before it is published, since the publication copies from it: with
        // 7 current and 5 at t, both t and the published quantity become 7.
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
        // With 7 current and 5 at t, groups 0 and 2 return to 5 while groups 1 and 3 stay at 7; 5
        // is published in all four. The name is taken from the current value here, from the one at
        // t in the commit.
        TypeQuelconque& pub = Publiee(*paraGlob, c(i), entetes_retour[g], "\n LesMaillages::TversTdt()",
                                      "\n LesMaillages::TversTdT()");
        pub.Grandeur_pointee()->Affectation_numerique(*t(i).Const_Grandeur_pointee());
      }
    }
  }
}

// Accepts the increment: what was computed at t+dt becomes the state at t for the nodes, the
// elements and the global quantities.
void LesMaillages::TdtversT()
{
  PourChaqueNoeud(tabMaillage, nbMaillageTotal, [](Noeud& n) { n.TdtversT(); });
  // a nodal thickness set apart is out of service, which the nodes do not commit
  if (epaisseurs_condensees)
    PourChaqueNoeud(tabMaillage, nbMaillageTotal, [](Noeud& n) {
      // The presence of the thickness is tested first, so nodes without it are not asked for its
      // state or value. A thickness in service is left to the node's own commit above.
      if (n.Existe_ici(EPAIS) && !n.En_service(EPAIS))
        n.Change_val_t(EPAIS, n.Valeur_tdt(EPAIS));
    });
  PourChaqueElement(tabMaillage, nbMaillageTotal, [](Element& e) { e.TdtversT(); });
  // Nothing is integrated again here: the current integrals and statistics are copied as they
  // stand, so they must be up to date before the commit.
  Publie_groupes(true);
}

// Mirror of TdtversT for a refused increment: the state at t overwrites the one at t+dt, including
// the thicknesses that the nodes leave out.
void LesMaillages::TversTdt()
{
  PourChaqueNoeud(tabMaillage, nbMaillageTotal, [](Noeud& n) { n.TversTdt(); });
  if (epaisseurs_condensees)
    PourChaqueNoeud(tabMaillage, nbMaillageTotal, [](Noeud& n) {
      if (n.Existe_ici(EPAIS) && !n.En_service(EPAIS))
        n.Change_val_tdt(EPAIS, n.Valeur_t(EPAIS));
    });
  PourChaqueElement(tabMaillage, nbMaillageTotal, [](Element& e) { e.TversTdt(); });
  Publie_groupes(false);
}

void LesMaillages::Retour_quelconques_valides()
{
  // Acts on the nodes alone; elements and published quantities are not touched.
  PourChaqueNoeud(tabMaillage, nbMaillageTotal, [](Noeud& n) { n.Retour_quelconques_valides(); });
}

void LesMaillages::Travail_t()
{
  PourChaqueNoeud(tabMaillage, nbMaillageTotal, [](Noeud& n) { n.Travail_t(); });
}

// Restricted to mesh i, numbered from 1. Prepare_donnees_externes relies on this form so that the
// nodes of the other meshes are left alone.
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
    // Nodes that already have this coordinate keep it, so the call can be repeated, for instance
    // after nodes were added.
    if (!n.ExisteCoord1())
      n.Insert_coord1();
  });
}

double LesMaillages::Max_var_dep_t_a_tdt() const
{
  // Starting from zero makes 0 the result when there is no mesh, and the lowest value that can be
  // returned.
  double maxi = 0.;
  for (int i = 1; i <= nbMaillageTotal; ++i) maxi = std::max(maxi, tabMaillage(i)->Max_var_dep_t_a_tdt());
  return maxi;
}

double LesMaillages::Min_dist2Noeud_des_elements(Enum_dure temps) const
{
  // Without a mesh this start value itself comes back, so a caller must not take it for a real
  // distance.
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

// Prints two separate accounts: elements whose kept states left out points, which affects the
// result, and evaluations that were dropped later, given for information. Nothing is printed when
// no point was left out.
void LesMaillages::Bilan_pti_ecartes() const
{
  constexpr int nb_lignes = 20;
  const bool fr = ParaGlob::Francais();
  int nb_elements = 0;
  long nb_points = 0;
  // evaluations that dropped points but whose state was not kept (iterations before
  // convergence, abandoned tries), and their elements
  long nb_eval_essais = 0;
  int nb_elements_essais = 0;
  for (int i = 1; i <= nbMaillageTotal; ++i)
  {
    const Maillage& mail = *tabMaillage(i);
    for (int j = 1; j <= mail.Nombre_element(); ++j)
    {
      const ElemMeca* em = dynamic_cast<const ElemMeca*>(&mail.Element_mail(j));
      // The pointer form of the cast gives null for an element that is not mechanical, which is
      // skipped here instead of raising an exception.
      if (em == nullptr || em->Nb_evaluations_pti_ecartes() == 0) continue;
      // With 5 evaluations that dropped points, 2 of them retained, 3 go to the trial account.
      // This is counted before the next test, so that an element with no retained evaluation still
      // appears there.
      const int essais = em->Nb_evaluations_pti_ecartes() - em->Nb_evaluations_pti_ecartes_retenues();
      if (essais > 0)
      {
        nb_eval_essais += essais;
        ++nb_elements_essais;
      }
      if (em->Nb_evaluations_pti_ecartes_retenues() == 0) continue;
      // The warning is printed at the first element concerned, hence the test before the counter
      // is raised.
      if (nb_elements == 0)
      {
        if (fr)
          std::cout << "\n *** attention: des points d'integration de jacobien negatif ou nul ont ete ecartes du "
                       "calcul (CAS_JACOBIEN_NEGATIF 1), le resultat ne tient pas compte de leur contribution :";
        else
          std::cout << "\n *** warning: integration points of negative or zero Jacobian have been dropped from the "
                       "calculation (CAS_JACOBIEN_NEGATIF 1), the result leaves out their contribution:";
      }
      ++nb_elements;
      // Adds the element's largest count in one kept state, not a sum over states: an element that
      // dropped 2 points and then 3 adds 3.
      nb_points += em->Nb_pti_ecartes_max_retenus();
      // Placed after both counters, so elements beyond the limit lose their line but stay in the
      // totals: with 23 elements, 20 are listed and the closing lines announce 3 others and 23 in
      // all.
      if (nb_elements > nb_lignes) continue;
      if (fr)
        std::cout << "\n   maillage " << mail.NomDuMaillage() << " element " << j << " : "
                  << em->Nb_pti_ecartes_max_retenus() << " point(s) sur " << em->Nb_pti_evalues()
                  << " (au plus, en un etat converge), lors de " << em->Nb_evaluations_pti_ecartes_retenues()
                  << " etat(s) converge(s)";
      else
        std::cout << "\n   mesh " << mail.NomDuMaillage() << " element " << j << " : "
                  << em->Nb_pti_ecartes_max_retenus() << " point(s) out of " << em->Nb_pti_evalues()
                  << " (at most, in one converged state), in " << em->Nb_evaluations_pti_ecartes_retenues()
                  << " converged state(s)";
    }
  }
  if (nb_elements > 0)
  {
    if (nb_elements > nb_lignes)
      std::cout << (fr ? "\n   ... et " : "\n   ... and ") << nb_elements - nb_lignes
                << (fr ? " autres elements" : " other elements");
    std::cout << (fr ? "\n   en tout " : "\n   in all ") << nb_points << (fr ? " point(s) de " : " point(s) of ")
              << nb_elements << " element(s)" << std::endl;
  }
  // Reached even when no element was listed above, so the trial account can appear alone.
  if (nb_eval_essais == 0) return;
  if (fr)
    std::cout << "\n *** information: des points d'integration de jacobien negatif ou nul ont ete ecartes lors de "
              << nb_eval_essais << " evaluation(s) de " << nb_elements_essais << " element(s) dans des iterations "
              << "non retenues (avant convergence ou essais abandonnes) : les etats converges n'en dependent pas"
              << std::endl;
  else
    std::cout << "\n *** information: integration points of negative or zero Jacobian were dropped in "
              << nb_eval_essais << " evaluation(s) of " << nb_elements_essais << " element(s) in iterations "
              << "that were not kept (before convergence or abandoned tries): the converged states do not "
              << "depend on them" << std::endl;
}
