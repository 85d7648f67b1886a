/*
 * Keeps the stress history of one point of the 1D law through trial computations, commit, rollback
 * and restart. A computation writes the t+dt values and sets its reversals and closures aside as
 * events, leaving the principal lists as they were at t. Committing applies those events to the
 * principal lists, and rolling back only has to drop them. The stress list and the aide list run
 * in parallel, entry for entry, so each change to one is matched in the other. A restart record
 * holds the committed state alone.
 */
#include <iostream>
#include <iterator>
#include <string>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "laws/hysteresis/Hysteresis1D.h"

namespace {

// Largest list length accepted from a restart file.
constexpr int taille_maxi_memoire_1D = 1000000;

}  // namespace

// A new point starts with the origin as its only reference. Its huge aide value keeps the check
// made at a reversal, W_a > *c.fct, from tripping on the first-loading curve.
Hysteresis1D::SaveResulHysteresis1D::SaveResulHysteresis1D()
{
  sigma_barre_BH_R.push_back(Tenseur1BH());
  fct_aide.push_back(ConstMath::tresgrand);
}

Hysteresis1D::SaveResulHysteresis1D::SaveResulHysteresis1D(const SaveResulHysteresis1D& a) = default;

// The dynamic_cast on a reference throws std::bad_cast when b is the record of another law, before
// anything has been changed.
Loi_comp_abstraite::SaveResul& Hysteresis1D::SaveResulHysteresis1D::operator=(const SaveResul& b)
{
  const auto& a = dynamic_cast<const SaveResulHysteresis1D&>(b);
  if (&a == this)
    return *this;
  sigma_barre_BH_t.Coor(1, 1) = a.sigma_barre_BH_t(1, 1);
  sigma_barre_BH_tdt.Coor(1, 1) = a.sigma_barre_BH_tdt(1, 1);
  fonction_aide_t = a.fonction_aide_t;
  fonction_aide_tdt = a.fonction_aide_tdt;
  wprime_t = a.wprime_t;
  wprime_tdt = a.wprime_tdt;
  modif = a.modif;
  sigma_barre_BH_R_t_a_tdt = a.sigma_barre_BH_R_t_a_tdt;
  nb_coincidence = a.nb_coincidence;
  fct_aide_t_a_tdt = a.fct_aide_t_a_tdt;
  indic_coin = a.indic_coin;
  nb_princ_effaces = a.nb_princ_effaces;
  sigma_barre_BH_R = a.sigma_barre_BH_R;
  fct_aide = a.fct_aide;
  indicateurs_resolution = a.indicateurs_resolution;
  indicateurs_resolution_t = a.indicateurs_resolution_t;
  return *this;
}

// Both stress computations call this first, so an increment computed again restarts from the
// committed memory instead of piling up events.
void Hysteresis1D::SaveResulHysteresis1D::Init_debut_calcul()
{
  modif = 0;
  nb_coincidence = 0;
  nb_princ_effaces = 0;
  sigma_barre_BH_R_t_a_tdt.clear();
  fct_aide_t_a_tdt.clear();
  indic_coin.clear();
}

// With principal stresses (8, 0), a reversal at -5 still open commits (-5, 8, 0), while a closure
// at the mirror point -8 counts one erased entry and leaves (0).
void Hysteresis1D::SaveResulHysteresis1D::TdtversT()
{
  sigma_barre_BH_t.Coor(1, 1) = sigma_barre_BH_tdt(1, 1);
  fonction_aide_t = fonction_aide_tdt;
  wprime_t = wprime_tdt;
  // modif is only checked here; the update itself relies on nb_princ_effaces and the open lists.
  if (modif < 0 || modif > 3)
    KV_ARRET("\n erreur dans la mise a jour des informations transitoire: modif= "
             << modif << "\n Hysteresis1D::SaveResulHysteresis1D::TdtversT() ");
  // the principal entries the coincidences closed, the origin and the sentinel kept
  for (int i = 0; i < nb_princ_effaces && sigma_barre_BH_R.size() > 1; ++i)
  {
    sigma_barre_BH_R.pop_front();
    fct_aide.pop_front();
  }
  // the reversal points still open, oldest first, so that the newest ends in front
  while (!sigma_barre_BH_R_t_a_tdt.empty())
  {
    // splice moves the node without copying it and shortens the source, which ends the loop. The
    // loop tests the stress list alone, so the aide list must have the same length.
    sigma_barre_BH_R.splice(sigma_barre_BH_R.begin(), sigma_barre_BH_R_t_a_tdt,
                            std::prev(sigma_barre_BH_R_t_a_tdt.end()));
    fct_aide.splice(fct_aide.begin(), fct_aide_t_a_tdt, std::prev(fct_aide_t_a_tdt.end()));
  }
  if (indicateurs_resolution.Taille() != 0)
  {
    // The local solver adds to these counters with +=, so they are saved for output and then
    // zeroed for the next increment.
    indicateurs_resolution_t = indicateurs_resolution;
    for (int i = 1; i <= indicateurs_resolution.Taille(); ++i)
      indicateurs_resolution(i) = 0.;
  }
  // Must come last, since it resets the count of erased entries used above; without it a second
  // commit would erase again.
  Init_debut_calcul();
}

void Hysteresis1D::SaveResulHysteresis1D::TversTdt()
{
  sigma_barre_BH_tdt.Coor(1, 1) = sigma_barre_BH_t(1, 1);
  fonction_aide_tdt = fonction_aide_t;
  wprime_tdt = wprime_t;
  Init_debut_calcul();
}

// The order of the fields is a contract with Lecture_base_info: aide values first, then stresses,
// each list preceded by its size.
void Hysteresis1D::SaveResulHysteresis1D::Ecriture_base_info(std::ostream& sort, int)
{
  const std::streamsize ancienne = sort.precision(ParaGlob::NbdigdoCA());
  sort << "  sigma_barre_BH_t ";
  sigma_barre_BH_t.Ecriture(sort);
  sort << "  fct_aide_t " << fonction_aide_t << "  wprime_t " << wprime_t;
  sort << "  list_fct_aide " << "taille= " << fct_aide.size() << " ";
  for (double w : fct_aide)
    sort << w << " ";
  sort << "  list_pt_inver " << "taille= " << sigma_barre_BH_R.size() << " ";
  for (const Tenseur1BH& s : sigma_barre_BH_R)
  {
    s.Ecriture(sort);
    sort << " ";
  }
  sort.precision(ancienne);
}

void Hysteresis1D::SaveResulHysteresis1D::Lecture_base_info(std::istream& ent, int)
{
  const char* methode = "\n  Hysteresis1D::SaveResulHysteresis1D::Lecture_base_info (... ";
  std::string mot;
  ent >> mot;
  sigma_barre_BH_t.Lecture(ent);
  sigma_barre_BH_tdt.Coor(1, 1) = sigma_barre_BH_t(1, 1);
  ent >> mot >> fonction_aide_t >> mot >> wprime_t;
  KV_VERIF(!ent.fail(), "\n erreur en lecture de la contrainte, de la fonction d'aide ou de w' " << methode);
  fonction_aide_tdt = fonction_aide_t;
  wprime_tdt = wprime_t;
  int n = 0;
  ent >> mot;
  KV_VERIF(mot == "list_fct_aide", "\n erreur en lecture de la liste des valeurs de la fonction d'aide, on attendait "
                                   "list_fct_aide et on a lu "
                                       << mot << methode);
  ent >> mot >> n;
  // At least one entry is required, because the last one stands for the origin and the memory walk
  // stops on it.
  KV_VERIF(!ent.fail() && n >= 1 && n <= taille_maxi_memoire_1D,
           "\n erreur en lecture de la taille de la liste des valeurs de la fonction d'aide " << methode);
  // The file holds the origin and sentinel too, so the pair put in by the constructor must go
  // first.
  fct_aide.clear();
  for (int i = 0; i < n; ++i)
  {
    double w = 0.;
    ent >> w;
    fct_aide.push_back(w);
  }
  KV_VERIF(!ent.fail(), "\n erreur en lecture des valeurs de la fonction d'aide " << methode);
  ent >> mot;
  KV_VERIF(mot == "list_pt_inver", "\n erreur en lecture de la liste des contraintes de reference, on attendait "
                                   "list_pt_inver et on a lu "
                                       << mot << methode);
  int m = 0;
  ent >> mot >> m;
  // Equal sizes are required because the cursor steps through both lists together.
  KV_VERIF(!ent.fail() && m == n, "\n erreur en lecture de la taille de la liste des contraintes de reference "
                                      << methode);
  sigma_barre_BH_R.clear();
  for (int i = 0; i < m; ++i)
  {
    sigma_barre_BH_R.push_back(Tenseur1BH());
    sigma_barre_BH_R.back().Lecture(ent);
  }
  KV_VERIF(!ent.fail(), "\n erreur en lecture des contraintes de reference " << methode);
  Init_debut_calcul();
}

void Hysteresis1D::SaveResulHysteresis1D::Affiche() const
{
  std::cout << "\n SaveResulHysteresis1D: ";
  std::cout << "\n sigma_barre_BH_t= " << sigma_barre_BH_t(1, 1) << " sigma_barre_BH_tdt= "
            << sigma_barre_BH_tdt(1, 1) << " fonction_aide_t= " << fonction_aide_t
            << " fonction_aide_tdt= " << fonction_aide_tdt << " wprime_t= " << wprime_t
            << " wprime_tdt= " << wprime_tdt;
  std::cout << "\n list sigma_barre_BH_R_t_a_tdt: ";
  for (const Tenseur1BH& s : sigma_barre_BH_R_t_a_tdt)
    std::cout << s(1, 1) << " ";
  std::cout << "\n nb_coincidence= " << nb_coincidence;
  std::cout << "\n list fct_aide_t_a_tdt: ";
  for (double w : fct_aide_t_a_tdt)
    std::cout << w << " ";
  std::cout << "\n list indic_coin: ";
  for (bool b : indic_coin)
    std::cout << b << " ";
  std::cout << "\n list sigma_barre_BH_R: ";
  for (const Tenseur1BH& s : sigma_barre_BH_R)
    std::cout << s(1, 1) << " ";
  std::cout << "\n list fct_aide: ";
  for (double w : fct_aide)
    std::cout << w << " ";
}

// The law subtracts reference stresses from the current one, so they must all change basis
// together. The aide values and w' are scalars and stay as they are.
void Hysteresis1D::SaveResulHysteresis1D::ChBase_des_grandeurs(const Mat_pleine& beta, const Mat_pleine& gamma)
{
  sigma_barre_BH_t.ChBase(beta, gamma);
  sigma_barre_BH_tdt.ChBase(beta, gamma);
  for (Tenseur1BH& s : sigma_barre_BH_R_t_a_tdt)
    s.ChBase(beta, gamma);
  for (Tenseur1BH& s : sigma_barre_BH_R)
    s.ChBase(beta, gamma);
}
