#include "algorithms/SuiviEchecs.h"

#include <algorithm>
#include <cmath>

void SuiviEchecs::Debut_essai(double pas, double depart)
{
  depart_essai = depart;
  norme_essai = -1.;
  sans_remede_essai = false;
  budget_essai = false;
  pas_essai = pas;
  normes_essai.clear();
}

void SuiviEchecs::Norme_iteration(double norme)
{
  normes_essai.push_back(norme);
  if (!std::isfinite(norme))
    return;
  if (norme_essai < 0. || norme < norme_essai)
    norme_essai = norme;
}

void SuiviEchecs::Essai_converge()
{
  nb_consecutifs = 0;
  nb_consecutifs_phase_1 = 0;
  nb_bloquee = 0;
  norme_premier = norme_serie = plancher_serie = -1.;
  sans_remede_essai = false;
  sans_remede_dernier = false;
  budget_essai = false;
  nb_budget_consecutifs = 0;
  repetition_dernier = false;
}

void SuiviEchecs::Essai_en_echec(int phase, double plancher)
{
  // the same failure as the last one, at another step: the same norms, iteration by
  // iteration (a step that changes anything the iterations see changes them)
  const auto proches = [](double a, double b) {
    return std::isfinite(a) && std::isfinite(b) && std::abs(a - b) <= 1e-10 * std::max(std::abs(a), std::abs(b));
  };
  bool repetition = (phase == -1 || phase == -2) && phase == phase_dernier && pas_essai != pas_dernier &&
                    (depart_essai == depart_dernier || proches(depart_essai, depart_dernier)) &&
                    normes_essai.size() >= 2 && normes_essai.size() == normes_dernier.size();
  for (size_t k = 0; repetition && k < normes_essai.size(); ++k)
    repetition = proches(normes_essai[k], normes_dernier[k]);
  repetition_dernier = repetition;
  normes_dernier.swap(normes_essai);
  normes_essai.clear();
  pas_dernier = pas_essai;
  depart_dernier = depart_essai;
  ++nb_echecs;
  ++nb_consecutifs;
  phase_dernier = phase;
  norme_dernier = norme_essai;
  plancher_dernier = plancher;
  sans_remede_dernier = sans_remede_essai;
  sans_remede_essai = false;
  nb_budget_consecutifs = budget_essai ? nb_budget_consecutifs + 1 : 0;
  budget_essai = false;
  if (phase == -1 && norme_essai >= 0.)
  {
    if (nb_consecutifs_phase_1 == 0 || norme_essai < norme_serie)
      plancher_serie = plancher;
    if (nb_consecutifs_phase_1 == 0)
      norme_premier = norme_serie = norme_essai;
    else if (norme_essai < norme_serie)
      norme_serie = norme_essai;
    ++nb_consecutifs_phase_1;
  }
  else
  {
    nb_consecutifs_phase_1 = 0;
    norme_premier = norme_serie = plancher_serie = -1.;
  }
  nb_bloquee = Norme_bloquee() ? nb_bloquee + 1 : 0;
}

bool SuiviEchecs::Norme_bloquee() const
{
  return nb_consecutifs_phase_1 >= 3 && norme_premier > 0. && norme_dernier >= 0.1 * norme_premier &&
         norme_serie <= Norme_arrondi();
}

bool SuiviEchecs::Dernier_essai_stagne_au_plancher() const
{
  // iterations that go back and forth between two states are not held by the round-off
  if (!Dernier_essai_au_plancher() || norme_dernier > Norme_arrondi() || Alternance_dernier_echec())
    return false;
  // the first norm is that of the start of the try, before any correction
  const size_t n = normes_dernier.size();
  const size_t k = static_cast<size_t>(Nb_iterations_stagnation());
  if (n < 1 + 2 * k)
    return false;
  const size_t milieu = 1 + (n - 1) / 2;
  double mini_debut = -1., mini_fin = -1.;
  for (size_t i = 1; i < n; ++i)
  {
    const double v = normes_dernier[i];
    if (!std::isfinite(v))
      return false;
    double& mini = (i < milieu) ? mini_debut : mini_fin;
    if (mini < 0. || v < mini)
      mini = v;
  }
  // a norm that went back up far above the round-off (a contact changed in the iterations)
  // is no stall, however low the first half came
  return mini_fin >= Fraction_stagnation() * mini_debut && mini_fin <= Norme_arrondi();
}

bool SuiviEchecs::Alternance_dernier_echec() const
{
  const size_t n = normes_dernier.size();
  const size_t m = static_cast<size_t>(Nb_iterations_alternance());
  if (n < m + 1)  // the first norm is that of the start of the try
    return false;
  for (size_t i = n - m; i < n; ++i)
  {
    const double v = normes_dernier[i];
    if (!std::isfinite(v) || v <= 0.)
      return false;
    if (i >= n - m + 2 && std::abs(v - normes_dernier[i - 2]) > Ecart_alternance() * std::max(v, normes_dernier[i - 2]))
      return false;
  }
  const double a = normes_dernier[n - 1], b = normes_dernier[n - 2];
  return std::max(a, b) >= Rapport_alternance() * std::min(a, b);
}
