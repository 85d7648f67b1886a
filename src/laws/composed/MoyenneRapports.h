#ifndef MOYENNERAPPORTS_H
#define MOYENNERAPPORTS_H

// The thickness or section ratio of a law made of others (mixture, sum): the mean of the
// ratios of the laws held that give one, each weighted by its weight in the stress (p and
// 1 - p of a mixture, the weight of a term of a sum); a single one gives its own. The
// variations are averaged alike, into the law's work vector (no allocation once sized);
// there is one only when every ratio taken comes with its own, of one size.

#include "containers/Tableau.h"
#include "geometry/Vecteur.h"
#include "laws/framework/Loi_comp_abstraite.h"

class TenseurBB;
class TenseurHH;

class MoyenneRapports
{
 public:
  // The variation per ddl of the thickness ratio of a held law at the point it has just
  // computed (implicit, stress sigHH and its variations d_sigHH, metric gijBB and its
  // variations), into d: the law's own, or its slope times the variation of its own trace
  // sigma^ij g_ij. False when the law gives no ratio.
  static bool Variation_epaisseur_terme(const Loi_comp_abstraite& loi, Loi_comp_abstraite::SaveResul* s,
                                        const TenseurHH& sigHH, const Tableau<TenseurHH*>& d_sigHH,
                                        const TenseurBB& gijBB, const Tableau<TenseurBB*>& d_gijBB, Vecteur& d);

  // somme: the law's work vector that receives the weighted sum of the variations (or null).
  explicit MoyenneRapports(Vecteur* somme) : somme_d(somme) {}

  // A held law's ratio r, its slope and its variation (null when it has none), of weight w.
  void Ajoute(double w, double r, double pente, const Vecteur* d_r)
  {
    if (nb == 0 && somme_d != nullptr && d_r != nullptr) {
      if (somme_d->Taille() != d_r->Taille()) somme_d->Change_taille(d_r->Taille());
      somme_d->Zero();
    }
    ++nb;
    somme_w += w;
    somme_r += w * r;
    somme_p += w * pente;
    if (d_r == nullptr || somme_d == nullptr || d_r->Taille() != somme_d->Taille() || d_r->Taille() == 0)
      d_complet = false;
    else if (d_complet)
      for (int i = 1; i <= d_r->Taille(); i++) (*somme_d)(i) += w * (*d_r)(i);
  }

  // The mean ratio and slope; false when no law gave one (or their weights add up to 0).
  bool Fin(double& r, double& pente)
  {
    if (nb == 0 || somme_w == 0.) return false;
    r = somme_r / somme_w;
    pente = somme_p / somme_w;
    if (somme_d != nullptr && d_complet) *somme_d /= somme_w;
    return true;
  }

  // The mean variation after Fin, or null when a ratio came without one.
  const Vecteur* Variation() const
  {
    return (somme_d != nullptr && d_complet && nb > 0 && somme_w != 0.) ? somme_d : nullptr;
  }

 private:
  Vecteur* somme_d;
  int nb = 0;
  double somme_w = 0., somme_r = 0., somme_p = 0.;
  bool d_complet = true;
};

#endif
