/*
 * Holds the memory of a point of the hysteresis law: the stress, centre and scalar values at t and
 * at t+dt, and lists of reversal points with the newest first. A computation writes its reversals
 * to secondary lists, the ones named _t_a_tdt, and its outcome to modif and nb_coincidence.
 * TdtversT merges these into the main lists when the step is accepted, while TversTdt goes back to
 * the state at t. Both end with Init_debut_calcul, which empties the secondary data.
 * Ecriture_base_info and Lecture_base_info share one text layout, so their fields must stay in the
 * same order.
 */
#include <iomanip>
#include <iostream>
#include <string>

#include "frame/ConstMath.h"
#include "frame/GardePrecision.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "laws/hysteresis/Hysteresis3D.h"

namespace {

// The layout is a word, the count, then the values, all separated by blanks; Lit_liste_h3d relies
// on it and skips the word without checking it.
template <class T>
void Ecrit_liste_h3d(std::ostream& sort, const std::list<T>& l)
{
  sort << "taille= " << l.size() << " ";
  for (const T& x : l) sort << std::setprecision(ParaGlob::NbdigdoCA()) << x << " ";
}

void Lit_liste_h3d(std::istream& ent, std::list<double>& l)
{
  std::string mot;
  int n = 0;
  ent >> mot >> n;
  l.clear();
  // The test on the stream ends the loop at the first failed read, whatever count was announced.
  // If the count itself cannot be read, n is 0 and the list stays empty.
  for (int i = 0; i < n && ent; ++i)
  {
    double x = 0.;
    ent >> x;
    l.push_back(x);
  }
}

void Lit_liste_h3d(std::istream& ent, std::list<Tenseur3BH>& l)
{
  std::string mot;
  int n = 0;
  ent >> mot >> n;
  l.clear();
  for (int i = 0; i < n && ent; ++i)
  {
    // The tensor is built in the list first and then filled in place.
    l.emplace_back();
    ent >> l.back();
  }
}

// For the screen only: unlike Ecrit_liste_h3d it leaves the precision of std::cout as it finds it.
template <class T>
void Affiche_liste_h3d(const std::list<T>& l)
{
  std::cout << "taille= " << l.size() << " ";
  for (const T& x : l) std::cout << x << " ";
}

}  // namespace

Hysteresis3D::SaveResulHysteresis3D::SaveResulHysteresis3D()
{
  // The entry of the virgin state stays at the back, so def_equi holds one value more than there
  // are reversal points. Avancement_temporel counts on this when it takes the second value from
  // the end as the maximum.
  def_equi.push_back(0.);
  // With a huge value here, the test *c.iafct < W_a does not signal a closure as long as no
  // reversal has been recorded.
  fct_aide.push_back(ConstMath::tresgrand);
}

Loi_comp_abstraite::SaveResul& Hysteresis3D::SaveResulHysteresis3D::operator=(const SaveResul& a)
{
  // The cast is not checked at run time: the argument must really be a SaveResulHysteresis3D.
  const auto& s = static_cast<const SaveResulHysteresis3D&>(a);
  if (&s == this)
    return *this;
  sigma_barre_BH_t = s.sigma_barre_BH_t;
  sigma_barre_BH_tdt = s.sigma_barre_BH_tdt;
  fonction_aide_t = s.fonction_aide_t;
  fonction_aide_tdt = s.fonction_aide_tdt;
  oc_BH_t = s.oc_BH_t;
  oc_BH_tdt = s.oc_BH_tdt;
  wBase_t = s.wBase_t;
  wBase_tdt = s.wBase_tdt;
  def_equi_at = s.def_equi_at;
  def_equi_atdt = s.def_equi_atdt;
  modif = s.modif;
  sigma_barre_BH_R_t_a_tdt = s.sigma_barre_BH_R_t_a_tdt;
  nb_coincidence = s.nb_coincidence;
  oc_BH_t_a_tdt = s.oc_BH_t_a_tdt;
  def_equi_t_a_tdt = s.def_equi_t_a_tdt;
  fct_aide_t_a_tdt = s.fct_aide_t_a_tdt;
  sigma_barre_BH_R = s.sigma_barre_BH_R;
  oc_BH_R = s.oc_BH_R;
  def_equi = s.def_equi;
  fct_aide = s.fct_aide;
  sigma_barre_BH_R_t = s.sigma_barre_BH_R_t;
  oc_BH_R_t = s.oc_BH_R_t;
  indicateurs_resolution = s.indicateurs_resolution;
  indicateurs_resolution_t = s.indicateurs_resolution_t;
  return *this;
}

// Debut_calcul calls this before each computation, so a step solved again does not inherit the
// reversals and coincidences of the previous attempt. The main lists are left alone.
void Hysteresis3D::SaveResulHysteresis3D::Init_debut_calcul()
{
  modif = 0;
  nb_coincidence = 0;
  sigma_barre_BH_R_t_a_tdt.clear();
  oc_BH_t_a_tdt.clear();
  def_equi_t_a_tdt.clear();
  fct_aide_t_a_tdt.clear();
}

void Hysteresis3D::SaveResulHysteresis3D::TdtversT()
{
  sigma_barre_BH_t = sigma_barre_BH_tdt;
  oc_BH_t = oc_BH_tdt;
  wBase_t = wBase_tdt;
  def_equi_at = def_equi_atdt;
  fonction_aide_t = fonction_aide_tdt;
  auto retire = [this]() {
    for (int i = 0; i < nb_coincidence; ++i)
    {
      // The first reversal records no centre, so oc_BH_R can be empty while sigma_barre_BH_R still
      // has an entry; each list therefore has its own guard.
      if (!sigma_barre_BH_R.empty()) sigma_barre_BH_R.pop_front();
      if (!oc_BH_R.empty()) oc_BH_R.pop_front();
      // the back entries of the virgin state stay
      if (def_equi.size() > 1) def_equi.pop_front();
      if (fct_aide.size() > 1) fct_aide.pop_front();
    }
  };
  // the secondary lists are newest first: moved as a block they keep that order in front
  auto ajoute = [this]() {
    // splice moves the nodes without copying them and leaves the secondary list empty.
    oc_BH_R.splice(oc_BH_R.begin(), oc_BH_t_a_tdt);
    sigma_barre_BH_R.splice(sigma_barre_BH_R.begin(), sigma_barre_BH_R_t_a_tdt);
    def_equi.splice(def_equi.begin(), def_equi_t_a_tdt);
    fct_aide.splice(fct_aide.begin(), fct_aide_t_a_tdt);
  };
  switch (modif)
  {
    case 0: break;
    case 1: retire(); break;
    case 2: ajoute(); break;
    case 3:
      // The closed loops must go before the new points come in, since both act on the front. With
      // main list B A, one coincidence and new points D C, removal leaves A and the merge gives D
      // C A; in the other order D would be lost.
      retire();
      ajoute();
      break;
    default:
      std::cout << "\n erreur dans la mise a jour des informations transitoire: modif= " << modif;
      Sortie(1);
  }
  sigma_barre_BH_R_t = sigma_barre_BH_R;
  oc_BH_R_t = oc_BH_R;
  // The indicators of the step are kept at t, then set to zero for the next one; an empty table is
  // left as it is.
  if (indicateurs_resolution.Taille() != 0)
  {
    indicateurs_resolution_t = indicateurs_resolution;
    indicateurs_resolution.Change_taille(5);
    for (int i = 1; i <= 5; ++i) indicateurs_resolution(i) = 0.;
  }
  // Putting modif back to 0 keeps a second call from removing or adding the same points again.
  Init_debut_calcul();
}

void Hysteresis3D::SaveResulHysteresis3D::TversTdt()
{
  sigma_barre_BH_tdt = sigma_barre_BH_t;
  oc_BH_tdt = oc_BH_t;
  wBase_tdt = wBase_t;
  def_equi_atdt = def_equi_at;
  sigma_barre_BH_R = sigma_barre_BH_R_t;
  oc_BH_R = oc_BH_R_t;
  fonction_aide_tdt = fonction_aide_t;
  Init_debut_calcul();
}

// Only the main lists are written, not modif, nb_coincidence or the secondary lists, so events of
// a step not yet merged by TdtversT are not in the record.
void Hysteresis3D::SaveResulHysteresis3D::Ecriture_base_info(std::ostream& sort, int)
{
  // every value read back exactly (a restarted path is the uninterrupted one); the caller's
  // precision is given back
  GardePrecision garde(sort, ParaGlob::NbdigdoCA());
  sort << "  sigma_barre_BH_t " << sigma_barre_BH_t;
  sort << "\n     oc_BH_t " << oc_BH_t;
  sort << "\n     wBase_t " << wBase_t;
  sort << "\n def_equi_at_et_tdt " << def_equi_at << " " << def_equi_atdt;
  sort << "  fct_aide_t " << fonction_aide_t;
  sort << "\n  list_fct_aide ";
  Ecrit_liste_h3d(sort, fct_aide);
  sort << "\n     list_oc_BH_R ";
  Ecrit_liste_h3d(sort, oc_BH_R);
  sort << "\n     list_pt_inver ";
  Ecrit_liste_h3d(sort, sigma_barre_BH_R);
  sort << "  list_def_equi ";
  Ecrit_liste_h3d(sort, def_equi);
}

void Hysteresis3D::SaveResulHysteresis3D::Lecture_base_info(std::istream& ent, int)
{
  const char* const methode = "\n  Hysteresis3D::SaveResulHysteresis3D::Lecture_base_info (... ";
  std::string mot;
  ent >> mot >> sigma_barre_BH_t;
  sigma_barre_BH_tdt = sigma_barre_BH_t;
  ent >> mot >> oc_BH_t;
  oc_BH_tdt = oc_BH_t;
  ent >> mot >> wBase_t;
  wBase_tdt = wBase_t;
  // def_equi_atdt is read to keep the place in the stream; the final TversTdt replaces it with
  // def_equi_at.
  ent >> mot >> def_equi_at >> def_equi_atdt;
  ent >> mot >> fonction_aide_t;
  fonction_aide_tdt = fonction_aide_t;
  ent >> mot;
  // The keywords in front of the lists are compared, so a shift in the stream stops the run here
  // instead of filling the lists with wrong values.
  if (mot != "list_fct_aide")
  {
    std::cout << "\n erreur dans la lecture de la  list_io fonction d'aide, on ne trouve pas le mot cle: list_fct_aide "
              << " on a lu " << mot << " avec auparavent: " << "\n fonction_aide_t= " << fonction_aide_t
              << "\n def_equi_at= " << def_equi_at << "\n def_equi_atdt= " << def_equi_atdt
              << "\n wBase_t= " << wBase_t << methode;
    Sortie(1);
  }
  Lit_liste_h3d(ent, fct_aide);
  ent >> mot;
  if (mot != "list_oc_BH_R")
  {
    std::cout << "\n erreur dans la lecture de la  list_io de centre, on ne trouve pas le mot cle: list_oc_BH_R "
              << methode;
    Sortie(1);
  }
  Lit_liste_h3d(ent, oc_BH_R);
  // This copy is needed before the final TversTdt, which overwrites oc_BH_R with oc_BH_R_t; the
  // same holds for sigma_barre_BH_R below.
  oc_BH_R_t = oc_BH_R;
  ent >> mot;
  if (mot != "list_pt_inver")
  {
    std::cout << "\n erreur dans la lecture de la list_io: ref contrainte, on ne trouve pas le mot cle: list_pt_inver "
              << methode;
    Sortie(1);
  }
  Lit_liste_h3d(ent, sigma_barre_BH_R);
  sigma_barre_BH_R_t = sigma_barre_BH_R;
  ent >> mot;
  if (mot != "list_def_equi")
  {
    std::cout << "\n erreur dans la lecture de la  list_io def equivalente, on ne trouve pas le mot cle: list_def_equi "
              << methode;
    Sortie(1);
  }
  Lit_liste_h3d(ent, def_equi);
  TversTdt();
}

void Hysteresis3D::SaveResulHysteresis3D::Affiche() const
{
  std::cout << "\n SaveResulHysteresis3D: ";
  std::cout << "\n sigma_barre_BH_t= " << sigma_barre_BH_t << " sigma_barre_BH_tdt= " << sigma_barre_BH_tdt
            << " oc_BH_t= " << oc_BH_t << " oc_BH_tdt= " << oc_BH_tdt << " wBase_t= " << wBase_t
            << " wBase_tdt= " << wBase_tdt << " def_equi_at= " << def_equi_at << " def_equi_atdt= " << def_equi_atdt
            << " fonction_aide_t= " << fonction_aide_t << " fonction_aide_tdt= " << fonction_aide_tdt;
  std::cout << "\n -- info de travail en cours: " << " modif= " << modif << "\n list sigma_barre_BH_R_t_a_tdt: ";
  Affiche_liste_h3d(sigma_barre_BH_R_t_a_tdt);
  std::cout << "\n nb_coincidence= " << nb_coincidence << "\n list oc_BH_t_a_tdt: ";
  Affiche_liste_h3d(oc_BH_t_a_tdt);
  std::cout << "\n list def_equi_t_a_tdt: ";
  Affiche_liste_h3d(def_equi_t_a_tdt);
  std::cout << "\n -- memorisation discrete de 0 a t: " << "\n list sigma_barre_BH_R: ";
  Affiche_liste_h3d(sigma_barre_BH_R);
  std::cout << "\n list oc_BH_R: ";
  Affiche_liste_h3d(oc_BH_R);
  std::cout << "\n list def_equi: ";
  Affiche_liste_h3d(def_equi);
  std::cout << "\n list fct_aide: ";
  Affiche_liste_h3d(fct_aide);
  std::cout << " " << "\n .. fin SaveResulHysteresis3D ... ";
}

// Scalars such as def_equi and fct_aide do not depend on the basis and are not touched.
void Hysteresis3D::SaveResulHysteresis3D::ChBase_des_grandeurs(const Mat_pleine& beta, const Mat_pleine& gamma)
{
  sigma_barre_BH_t.ChBase(beta, gamma);
  sigma_barre_BH_tdt.ChBase(beta, gamma);
  oc_BH_t.ChBase(beta, gamma);
  oc_BH_tdt.ChBase(beta, gamma);
  // The copies at t and the secondary lists change basis too; otherwise a later TversTdt or
  // TdtversT would mix components of two bases.
  for (auto* l : {&sigma_barre_BH_R_t_a_tdt, &oc_BH_t_a_tdt, &sigma_barre_BH_R, &oc_BH_R, &sigma_barre_BH_R_t,
                  &oc_BH_R_t})
    for (Tenseur3BH& t : *l) t.ChBase(beta, gamma);
}
