// Evaluation of the potential function of HYPER_EXTERNE_W and the three stress operations.

#include "laws/hyper_potentials/Hyper_externe_W.h"

#include <cmath>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "functions/fonctions_nD/ErrCalculFct_nD.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "geometry/Vecteur.h"
#include "laws/hyper_potentials/SaveResulHyper_externe_W.h"

// ------------------------------------------------------------------ guard

void Hyper_externe_W::Echec_fonction(const char* quoi) const
{
  // The test on W_potentiel matters because this method also reports a missing function.
  std::cout << "\n *** erreur loi " << Nom_comport() << ": " << quoi << " de la fonction potentiel "
            << (W_potentiel ? W_potentiel->NomFonction() : std::string("(absente)"));
  Signature_pti_encours(std::cout);
  // Ends and flushes the message before the exception leaves the method.
  std::cout << std::endl;
  throw ErrNonConvergence_loiDeComportement();
}

// ------------------------------------------------------------------ evaluation

void Hyper_externe_W::Potentiel_et_var2(const Met_abstraite::Impli* ex_impli,
                                        const Met_abstraite::Expli_t_tdt* ex_expli,
                                        const Met_abstraite::Umat_cont* ex_umat)
{
  if (!W_potentiel)
    Echec_fonction("absence");
  // The order must match the ranks of Rang_invariant_hext: rank 4 reads invariants[3], which is
  // J_r(1).
  const double invariants[6] = {I_B, II_B, III_B, J_r(1), J_r(2), J_r(3)};
  int i = 1;
  for (Ddl_etendu& d : arguments)
    d.Valeur() = invariants[rang_argument(i++) - 1];
  const Tableau<double>* res = nullptr;
  try
  {
    res = Loi_comp_Valeur_FnD_Evoluee(W_potentiel.get(), 9, ex_impli, ex_expli, ex_umat, &arguments, nullptr, nullptr);
  }
  catch (ErrCalculFct_nD&)
  {
    // Turns the function's own exception into the law's non-convergence. Echec_fonction never
    // returns, so res has been assigned when it is dereferenced below.
    Echec_fonction("echec du calcul");
  }
  const Tableau<double>& r = *res;
  // The whole result is tested before anything is copied, so a failure leaves the nine members at
  // their previous values.
  for (int k = 1; k <= 9; ++k)
    if (!std::isfinite(r(k)))
      Echec_fonction("valeur non finie");
  W_d = r(1);
  W_v = r(2);
  W_d_J1 = r(3);
  W_d_J2 = r(4);
  W_d_J1_2 = r(5);
  W_d_J1_J2 = r(6);
  W_d_J2_2 = r(7);
  W_v_J3 = r(8);
  W_v_J3J3 = r(9);
  if (sortie_post == 1)
  {
    // the framework stores the potential W_d + W_v itself
    SaveResulHyper_externe_W* s = Record(nullptr);
    if (s != nullptr)
    {
      // a record made before sortie_post was switched on receives its vectors once
      s->Cree_vecteurs();
      for (int k = 1; k <= 9; ++k)
        (*s->fonction_potentiel)(k) = r(k);
      // One index serves both families: k = 1 reads positions 0 (I_B) and 3 (J1).
      for (int k = 1; k <= 3; ++k)
      {
        (*s->invar_B)(k) = invariants[k - 1];
        (*s->invar_J)(k) = invariants[k + 2];
      }
    }
  }
}

double Hyper_externe_W::Module_compressibilite_secant(double V) const
{
  // V must be strictly positive for the logarithm to be finite.
  const double L = std::log(V);
  // Near V = 1 the quotient tends to 0/0 when W_v_J3 vanishes there, so the derivative of 2 V
  // W_v_J3 with respect to V, with J3 = V², is used instead.
  if (std::fabs(L) <= ConstMath::petit)
    return 2. * W_v_J3 + 4. * V * V * W_v_J3J3;
  // With V = 1.1 and W_v_J3 = 10 this gives 22 / 0.0953, about 231.
  return 2. * V * W_v_J3 / L;
}

void Hyper_externe_W::Potentiel_et_var(int, DeriveesW& w)
{
  // Must come first: it refreshes the nine members read below. The requested order is ignored,
  // since one call of the function yields both first and second derivatives.
  Potentiel_et_var2(impli_en_cours, expli_en_cours, umat_cont_en_cours);
  w.W = w.W_energie = W_d + W_v;
  w.W1 = W_d_J1;
  w.W2 = W_d_J2;
  w.W3 = W_v_J3;
  w.W11 = W_d_J1_2;
  w.W12 = W_d_J1_J2;
  w.W22 = W_d_J2_2;
  w.W33 = W_v_J3J3;
  w.K_s = Module_compressibilite_secant(V);
  // Stored whatever sortie_post is, because Module_compressibilite_equivalent() reads it.
  if (SaveResulHyper_externe_W* s = Record(nullptr))
    s->module_compressibilite = w.K_s;
}
