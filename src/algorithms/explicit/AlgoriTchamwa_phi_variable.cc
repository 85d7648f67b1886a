// Tchamwa calculation: variants 2 and 4, phi moderated per unknown by a curve of the
// acceleration (and, in variant 2, by the mean acceleration over n_ increments).

#include <iostream>

#include "algorithms/explicit/AlgoriTchamwa.h"
#include "conditions/Charge.h"
#include "conditions/LesCondLim.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"

// Both variants pass through one driver, Calcul_phi_variable, which refuses unsupported settings,
// binds the moderation curve, initialises, prepares the averaging vectors, then runs the time loop
// and the ending. The averaging works on windows of n_ calls: somme_gamma collects the
// accelerations of the current window, compteur_moy counts its calls, and moy_gamma keeps the
// result of the last complete one. These three members form one state and must be sized and reset
// together. The vectors take their size from X_t, so they are prepared after InitAlgorithme.
void AlgoriTchamwa::Moyenne_des_accelerations()
{
  if (compteur_moy < n_)
  {
    const double demi_pas = 0.5 * deltat;
    // The loop is bounded by somme_gamma and indexed from 1, so both acceleration vectors need at
    // least as many entries.
    const int n = somme_gamma.Taille();
    for (int i = 1; i <= n; ++i)
      somme_gamma(i) += demi_pas * (acceleration_t(i) + acceleration_tdt(i));
    compteur_moy++;
  }
  // This is a second test rather than an else, so the call that fills the window also closes it.
  // With n_ = 3, the third call raises the counter from 2 to 3, updates moy_gamma and returns the
  // counter to 0; the fourth call opens a new window. In between, moy_gamma does not change.
  if (compteur_moy == n_)
  {
    const int n = moy_gamma.Taille();
    // This total over the unknowns serves the printed value only.
    double somme = 0.;
    for (int i = 1; i <= n; ++i)
    {
      moy_gamma(i) = somme_gamma(i) / n_;
      somme += moy_gamma(i);
    }
    // The sum must restart from zero, otherwise the next window would still contain this one.
    somme_gamma.Zero();
    if (ParaGlob::NiveauImpression() > 6)
      std::cout << "\n valeur moyenne  de moy acc = " << (n > 0 ? somme / n : 0.)
                << " maxi = " << moy_gamma.Max_val_abs();
    compteur_moy = 0;
  }
}

void AlgoriTchamwa::Verifie_phi_variable(int variante, LesCondLim* lesCondLim, LesCourbes1D* lesCourbes1D)
{
  const char* const appel =
      variante == 2 ? "\n AlgoriTchamwa::Calcul_Equilibre2(.... " : "\n AlgoriTchamwa::Calcul_Equilibre4(.... ";
  // the loop of these variants treats neither contact nor linear conditions
  if (pa.ContactType() != 0 || lesCondLim->ExisteCondiLimite())
  {
    std::cout << "\n *** erreur: l'algorithme de Tchamwa avec typeCalEqui= " << variante
              << " ne traite ni le contact ni les conditions lineaires, or on a: CONTACT_TYPE " << pa.ContactType()
              << (lesCondLim->ExisteCondiLimite() ? " et des conditions lineaires" : "")
              << "\n utiliser typeCalEqui= 1 ou 3 pour ce calcul, arret !! " << appel;
    Sortie(1);
  }
  // The empty name is tested first, so the lookup only happens with a real name.
  if (nom_CGamma_pourVarPhi.empty() || !lesCourbes1D->Existe(nom_CGamma_pourVarPhi))
  {
    std::cout << "\n erreur la courbe de moderation pour phi :" << nom_CGamma_pourVarPhi
              << " : fonction de gamma n'existe pas !! " << appel;
    Sortie(1);
  }
  // A curve is deleted only when this object owns it. The one found below stays with lesCourbes1D,
  // hence the flag is cleared: left true, the next call would delete a curve still held there.
  if (courbe_possedee)
    delete CGamma_pourVarPhi;
  courbe_possedee = false;
  CGamma_pourVarPhi = lesCourbes1D->Trouve(nom_CGamma_pourVarPhi);
}

// Variant 2 differs from variant 4 here only by the number passed on, which selects the message
// text and enables the averaging vectors.
void AlgoriTchamwa::Calcul_Equilibre2(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                      LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                      VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp,
                                      DiversStockage* divStock, Charge* charge, LesCondLim* lesCondLim,
                                      LesContacts* lesContacts, Resultats* resultats)
{
  Calcul_phi_variable(2, paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock,
                      charge, lesCondLim, lesContacts, resultats);
}

void AlgoriTchamwa::Calcul_Equilibre4(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                      LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                      VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp,
                                      DiversStockage* divStock, Charge* charge, LesCondLim* lesCondLim,
                                      LesContacts* lesContacts, Resultats* resultats)
{
  Calcul_phi_variable(4, paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock,
                      charge, lesCondLim, lesContacts, resultats);
}

void AlgoriTchamwa::Calcul_phi_variable(int variante, ParaGlob* paraGlob, LesMaillages* lesMail,
                                        LesReferences* lesRef, LesCourbes1D* lesCourbes1D,
                                        LesFonctions_nD* lesFonctionsnD, VariablesExporter* varExpor,
                                        LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock, Charge* charge,
                                        LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats)
{
  // The checks come before any initialisation, and CGamma_pourVarPhi already points to its curve
  // when InitAlgorithme runs.
  Verifie_phi_variable(variante, lesCondLim, lesCourbes1D);
  InitAlgorithme(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock, charge,
                 lesCondLim, lesContacts, resultats);
  // (a restart has the mean of the increment read)
  if (variante == 2 && n_ > 0 && !(restart_recent && moy_gamma.Taille() == X_t.Taille()))
  {
    moy_gamma.Change_taille(X_t.Taille());
    somme_gamma.Change_taille(X_t.Taille());
    // A new window starts here. After a restart whose moy_gamma has the size of X_t this block is
    // skipped, so the counter and the sum stay as they are and a window already begun goes on.
    compteur_moy = 0;
  }
  // Loading still to be done runs the loop and then the ending. If the loading is already
  // finished, only the restart case below does any work; otherwise the method returns without
  // calling FinCalcul.
  if (charge->Fin(icharge, true) == 0)
  {
    CalEquilibre(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock, charge,
                 lesCondLim, lesContacts, resultats, nullptr);
    FinCalcul(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock, charge,
              lesCondLim, lesContacts, resultats);
  }
  else if (sans_increment_depuis_reprise)
  {
    // a restart at the end of the loading: the end of the run it continues, again
    Etat_de_fin_sans_increment(lesMail, lesCondLim);
    FinCalcul(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock, charge,
              lesCondLim, lesContacts, resultats);
  }
}
