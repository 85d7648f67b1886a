/*
 * Sets up and extends the tables of the boundary-condition manager and keeps its last validated
 * state. Validation_blocage records the activity of the conditions, then copies the reactions and
 * torsors into the _t members; Retour_reactions_validees copies them back and publishes the
 * torsors, so it restores what the latest validation kept.
 */
#include "conditions/LesCondLim.h"

#include "conditions/FenetresTemps.h"

LesCondLim::LesCondLim()
    : tabBloq(),
      tab_torseurReac(),
      ttorBloq(),
      ttRG(),
      tabInit(),
      reaction(),
      reaction_CLin(),
      reactionApresCHrepere(),
      tab_iocondiline(),
      tab_CLinApplique(),
      ttorCLL(),
      ttRGCLL(),
      tab_nom_tors_bloq(),
      tab_nom_tors_CLL(),
      nb_maillage(0),
      tabCondLim(),
      tempsCL(),
      tempsCLL()
{
}

LesCondLim::~LesCondLim() = default;

void LesCondLim::InitNombreCasAssemblage(int n)
{
  if (tabCondLim.Taille() < n) tabCondLim.Change_taille(n);
}

void LesCondLim::Ajout_blocage(const DdlLim& d)
{
  const int n = tabBloq.Taille();
  tabBloq.Change_taille(n + 1);
  tabBloq(n + 1) = d;
}

// The leading :: reaches the free function of the same name; without it the member would call
// itself without end.
void LesCondLim::Mise_a_jour_t_minmax_ddlLim(DdlLim& ddlLim, LesFonctions_nD* lesFonctionsnD)
{
  ::Mise_a_jour_t_minmax_ddlLim(ddlLim, lesFonctionsnD);
}

void LesCondLim::Mise_a_jour_t_minmax_ddlLim(const Noeud& noe, DdlLim& ddlLim, LesFonctions_nD* lesFonctionsnD)
{
  ::Mise_a_jour_t_minmax_ddlLim(noe, ddlLim, lesFonctionsnD);
}

void LesCondLim::Validation_blocage(LesReferences* lesRef, double temps)
{
  ::Validation_blocage(tabBloq, *lesRef, temps);
  for (int i = 1; i <= tab_iocondiline.Taille(); ++i)
    tab_iocondiline(i).Validation(temps);
  reaction_t = reaction;
  reaction_CLin_t = reaction_CLin;
  tab_torseurReac_t = tab_torseurReac;
}

void LesCondLim::Retour_reactions_validees()
{
  reaction = reaction_t;
  reaction_CLin = reaction_CLin_t;
  if (tab_torseurReac_t.Taille() == tab_torseurReac.Taille())
    tab_torseurReac = tab_torseurReac_t;
  else
    // validated before the torsors were built: nothing was carried yet
    for (int t = 1; t <= tab_torseurReac.Taille(); ++t)
      if (tab_torseurReac(t).existe) tab_torseurReac(t).Zero_init_torseur();
  // Torsors of blocked conditions come first, those of linear conditions right after: with 2
  // blocked names, the linear ones start at torsor 3.
  Publie_torseurs(1, tab_nom_tors_bloq);
  Publie_torseurs(tab_nom_tors_bloq.Taille() + 1, tab_nom_tors_CLL);
}
