/*
 * Moves the time bounds of conditions to values given by nD functions, and has conditions record
 * their activity at a given time. Both public updates share one internal routine, where a null
 * node means evaluation on the global variables and a real node means evaluation at that node.
 * Each bound is handled on its own, so a condition may have a function for one, both or neither.
 */
#include "conditions/FenetresTemps.h"

#include <iostream>

#include "conditions/DdlLim.h"
#include "containers/Tableau.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "nodes/LesReferences.h"
#include "nodes/Noeud.h"
#include "nodes/ReferenceNE.h"

namespace {

// The single value of a bound function; anything else stops the run.
double Une_valeur(const Tableau<double>* t, const std::string& nom, bool mini)
{
  // The null test comes first because the size is read through the same pointer.
  KV_VERIF(t != nullptr && t->Taille() == 1,
           "\n *** pb dans les parametres de passage pour l'appel de la fonction nD "
               << nom << (mini ? " qui gere le temps mini " : " qui gere le temps maxi ")
               << "  elle retourne une grandeur vectorielle  "
               << " ce n'est pas normal !! ,  on arrete le calcul   "
               << "\n LesCondLim::Mise_a_jour_t_minmax_ddlLim(..." << std::endl);
  return (*t)(1);
}

// The bound function evaluated on the global variables, or at the node when noe is given.
double Borne(const std::string& nom, LesFonctions_nD* lesFonctionsnD, const Noeud* noe, bool mini)
{
  Fonction_nD* f = lesFonctionsnD->Trouve(nom);
  if (noe == nullptr)
    return Une_valeur(f->Valeur_pour_variables_globales(), nom, mini);
  // The function supplies the two lists of quantities it needs. The node values are gathered from
  // these same lists, which then go along with them into the evaluation.
  List_io<Ddl_enum_etendu>& li_scal = f->Li_enu_etendu_scalaire();
  List_io<TypeQuelconque>& li_quel = f->Li_equi_Quel_evolue();
  Tableau<double> val = noe->Valeur_multi_et_Tensorielle(li_scal, li_quel);
  return Une_valeur(f->Valeur_FnD_Evoluee(&val, &li_scal, &li_quel), nom, mini);
}

void Mise_a_jour(const Noeud* noe, DdlLim& ddlLim, LesFonctions_nD* lesFonctionsnD)
{
  const std::string nom_min = ddlLim.Nom_fctnD_tmin();
  if (!nom_min.empty())
    ddlLim.Mise_a_jour_tmin(Borne(nom_min, lesFonctionsnD, noe, true));
  const std::string nom_max = ddlLim.Nom_fctnD_tmax();
  if (!nom_max.empty())
    ddlLim.Mise_a_jour_tmax(Borne(nom_max, lesFonctionsnD, noe, false));
}

}  // namespace

void Mise_a_jour_t_minmax_ddlLim(DdlLim& ddlLim, LesFonctions_nD* lesFonctionsnD)
{
  Mise_a_jour(nullptr, ddlLim, lesFonctionsnD);
}

void Mise_a_jour_t_minmax_ddlLim(const Noeud& noe, DdlLim& ddlLim, LesFonctions_nD* lesFonctionsnD)
{
  Mise_a_jour(&noe, ddlLim, lesFonctionsnD);
}

void Validation_blocage(Tableau<DdlLim>& tabBloq, const LesReferences& lesRef, double temps)
{
  for (int i = 1; i <= tabBloq.Taille(); ++i)
  {
    DdlLim& d = tabBloq(i);
    // A condition without entries has no activity to record and is passed over before its
    // reference is looked up.
    if (d.Taille() == 0)
      continue;
    const Reference& ref = lesRef.Trouve(d.NomRef(), d.NomMaillage());
    if (ref.Indic() != 1)
      continue;
    // The pointer form of the cast yields null for another reference type instead of throwing.
    const ReferenceNE* noeuds = dynamic_cast<const ReferenceNE*>(&ref);
    if (noeuds != nullptr && noeuds->Taille() > 0)
      d.Validation(temps);
  }
}
