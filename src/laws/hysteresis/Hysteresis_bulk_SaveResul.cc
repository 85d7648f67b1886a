// The saved state of a point of the spherical hysteresis law and the law's output
// quantities.

#include <iostream>
#include <iterator>
#include <string>

#include "frame/ConstMath.h"
#include "frame/GardePrecision.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "laws/hysteresis/Hysteresis_bulk.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/Tab_Grandeur_scalaire.h"

namespace {

using SaveBulk = Hysteresis_bulk::SaveResulHysteresis_bulk;

// The quantities a point stores for output.
bool Bulk_stockable(EnumTypeQuelconque e)
{
  // This set filters requests in Activation_stockage_grandeurs_quelconques and is checked again in
  // Insertion_conteneur_dans_save_result. A quantity added here also needs a case in
  // Bulk_valeur_sortie or Mise_a_jour_map_type_quelconque, otherwise its output stays at 0.
  switch (e)
  {
    case NB_INVERSION: case FCT_AIDE: case NB_ITER_TOTAL_RESIDU: case NB_INCRE_TOTAL_RESIDU: case NB_APPEL_FCT:
    case NB_STEP: case ERREUR_RK: case PRESSION_HYST_REF: case PRESSION_HYST: case PRESSION_HYST_REF_M1:
    case PRESSION_HYST_T:
      return true;
    default:
      return false;
  }
}

// The five solver indicators, in the order of the record's table.
int Bulk_rang_indicateur(EnumTypeQuelconque e)
{
  // Ranks start at 1 because they index the indicator tables directly; 0 means "not an indicator",
  // and callers test for it.
  switch (e)
  {
    case NB_INCRE_TOTAL_RESIDU: return 1;
    case NB_ITER_TOTAL_RESIDU: return 2;
    case NB_APPEL_FCT: return 3;
    case NB_STEP: return 4;
    case ERREUR_RK: return 5;
    default: return 0;
  }
}

// The value given to output for a quantity the law offers.
double Bulk_valeur_sortie(const SaveBulk& s, EnumTypeQuelconque e)
{
  switch (e)
  {
    // The count includes the bottom entry of the virgin state, so a point that has never reversed
    // gives 1, not 0.
    case NB_INVERSION: return static_cast<double>(s.MPr_R.size());
    case FCT_AIDE: return s.fonction_aide_tdt;
    // The record holds the opposite of the pressure, hence the sign change on output: a front
    // reference of -30 comes out as 30.
    case PRESSION_HYST_REF: return s.MPr_R.empty() ? 0. : -s.MPr_R.front();
    case PRESSION_HYST: return -s.MPr_tdt;
    default:
    {
      const int r = Bulk_rang_indicateur(e);
      // Indicators come from the table of the last committed increment. It can still be empty, so
      // its size is tested before indexing and 0 stands in for a missing value.
      return (r > 0 && s.indicateurs_resolution_t.Taille() >= r) ? s.indicateurs_resolution_t(r) : 0.;
    }
  }
}

void Bulk_ecrit_liste(std::ostream& sort, const char* label, const List_io<double>& l)
{
  // The count goes before the values because Bulk_lit_liste needs it to know where the list ends:
  // {5, 0} is written as "taille= 2 5 0 ".
  sort << label << "taille= " << l.size() << " ";
  GardePrecision garde(sort, ParaGlob::NbdigdoCA());
  for (double x : l)
    sort << x << " ";
}

// Reads "label taille= n v1 .. vn" into l; a wrong label or count stops the run.
void Bulk_lit_liste(std::istream& ent, const char* label, const char* quoi, List_io<double>& l)
{
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == label, "\n erreur en lecture de la liste " << quoi << ", on attendait " << label
                                                             << " et on a lu: " << mot
                                                             << "\n  Hysteresis_bulk::SaveResulHysteresis_bulk::"
                                                                "Lecture_base_info (... ");
  // Whether the extraction fails or never starts, n ends up below 1, so the range test also
  // rejects an unreadable count. Zero is refused because the lists keep at least their bottom
  // entry.
  long n = -1;
  ent >> mot >> n;
  KV_VERIF(!ent.fail() && n >= 1 && n <= 1000000, "\n erreur en lecture de la liste "
                                                      << quoi << ", taille illisible ou hors de [1,1000000] "
                                                      << "\n  Hysteresis_bulk::SaveResulHysteresis_bulk::"
                                                         "Lecture_base_info (... ");
  // The old content is dropped only once the label and count are accepted. Iterators into l become
  // invalid here, which matters for iafct_base.
  l.clear();
  for (long i = 0; i < n; ++i)
  {
    double x = 0.;
    ent >> x;
    l.push_back(x);
  }
  // A stream failure is sticky, so one test after the loop catches a bad value at any position.
  KV_VERIF(!ent.fail(), "\n erreur en lecture de la liste " << quoi << ", valeur illisible "
                                                            << "\n  Hysteresis_bulk::SaveResulHysteresis_bulk::"
                                                               "Lecture_base_info (... ");
}

}  // namespace

// ------------------------------------------------------------------ saved state

SaveBulk::SaveResulHysteresis_bulk() : MPr_R{0.}, fct_aide{ConstMath::tresgrand} { Recale_iafct_base(); }

SaveBulk::SaveResulHysteresis_bulk(const SaveResulHysteresis_bulk& a)
    : Loi_comp_abstraite::SaveResul(a),
      MPr_t(a.MPr_t),
      MPr_tdt(a.MPr_tdt),
      fonction_aide_t(a.fonction_aide_t),
      fonction_aide_tdt(a.fonction_aide_tdt),
      wprime_t(a.wprime_t),
      wprime_tdt(a.wprime_tdt),
      modif(a.modif),
      MPr_R_t_a_tdt(a.MPr_R_t_a_tdt),
      nb_coincidence(a.nb_coincidence),
      fct_aide_t_a_tdt(a.fct_aide_t_a_tdt),
      indic_coin(a.indic_coin),
      MPr_R(a.MPr_R),
      fct_aide(a.fct_aide),
      map_type_quelconque(a.map_type_quelconque)
{
  // iafct_base is an iterator into this record's own fct_aide. Copying it from the source would
  // leave it pointing into the other record's list, so it is recomputed.
  Recale_iafct_base();
}

Loi_comp_abstraite::SaveResul& SaveBulk::operator=(const SaveResul& b)
{
  // A record of another law makes this reference cast throw std::bad_cast before any member has
  // changed.
  const SaveResulHysteresis_bulk& a = dynamic_cast<const SaveResulHysteresis_bulk&>(b);
  if (&a == this)
    return *this;
  MPr_t = a.MPr_t;
  MPr_tdt = a.MPr_tdt;
  fonction_aide_t = a.fonction_aide_t;
  fonction_aide_tdt = a.fonction_aide_tdt;
  wprime_t = a.wprime_t;
  wprime_tdt = a.wprime_tdt;
  modif = a.modif;
  MPr_R_t_a_tdt = a.MPr_R_t_a_tdt;
  nb_coincidence = a.nb_coincidence;
  fct_aide_t_a_tdt = a.fct_aide_t_a_tdt;
  indic_coin = a.indic_coin;
  MPr_R = a.MPr_R;
  fct_aide = a.fct_aide;
  indicateurs_resolution = a.indicateurs_resolution;
  indicateurs_resolution_t = a.indicateurs_resolution_t;
  map_type_quelconque = a.map_type_quelconque;
  // The assignment of fct_aide replaced its elements, so the old position can no longer be used.
  Recale_iafct_base();
  return *this;
}

void SaveBulk::Recale_iafct_base()
{
  // The front of the list is the newest point and the back the virgin state, so the next-to-last
  // entry belongs to the oldest reversal: in {3, 7, tresgrand} it is 7. With fewer than two
  // entries the result is end(), which must not be dereferenced; Fin_gestion_pointeur tests the
  // size first. Call this again after any change to the list's length.
  iafct_base = (fct_aide.size() >= 2) ? std::prev(fct_aide.end(), 2) : fct_aide.end();
}

void SaveBulk::Init_debut_calcul()
{
  // This clears just the journal of the increment, not the committed lists MPr_R and fct_aide.
  // Avancement_temporel calls it first, so an increment computed again starts from the same
  // memory.
  modif = 0;
  nb_coincidence = 0;
  indic_coin.clear();
  MPr_R_t_a_tdt.clear();
  fct_aide_t_a_tdt.clear();
}

void SaveBulk::Depile_principal(int fois, const char* message_premiere)
{
  // Removes the newest entries from both lists together, since they are read in parallel. Asking
  // too much is reported but does not interrupt the loop: two removals on {5, 0} leave {0} after
  // the first, then print the second message and still leave {0}.
  for (int k = 1; k <= fois; ++k)
  {
    if (MPr_R.size() <= 1)
      std::cout << "\n erreur: SaveResulHysteresis_bulk::TdtversT()"
                << (k == 1 ? message_premiere
                           : " on cherche a appliquer une coincidence (la seconde) or le pointeur itens est deja en "
                             "fin de liste ")
                << std::endl;
    // the bottom entries describe the virgin state: never erased
    if (MPr_R.size() > 1)
      MPr_R.pop_front();
    if (fct_aide.size() > 1)
      fct_aide.pop_front();
  }
}

void SaveBulk::TdtversT()
{
  // Commits the increment. The principal lists change only here, by replaying the journal that
  // Avancement_temporel left in modif, indic_coin and the two _t_a_tdt lists.
  MPr_t = MPr_tdt;
  fonction_aide_t = fonction_aide_tdt;
  wprime_t = wprime_tdt;
  // modif is set by Gestion_para_Saveresult_Modif: 0 leaves the lists alone, 1 removes closed
  // points, 2 adds new reversal points, and 3 mixes both, so the order of events matters.
  switch (modif)
  {
    case 0:
      break;
    case 1:
    {
      // the coincidences in their order; the reversal events of the increment (whose
      // points were all consumed again) change nothing
      int vus = 0;
      // In indic_coin a 0 marks a reversal, while 1 or 2 gives the number of principal entries
      // consumed by a closure.
      for (int k : indic_coin)
      {
        if (k == 0)
          continue;
        ++vus;
        const bool dernier = (vus == nb_coincidence);
        // Being down to the bottom entry means being back on the first loading, where wprime must
        // be 1. The test runs either before a removal, with two entries left, or after it, with
        // one. It prints a message and changes nothing.
        auto retour_principal = [&](bool apres) {
          const bool fin = apres ? (MPr_R.size() == 1) : (MPr_R.size() == 2);
          if (fin && wprime_tdt != 1.)
            std::cout << "\n erreur: SaveResulHysteresis_bulk::TdtversT()"
                      << (apres ? " apres coincidence, on est de retour sur la courbe principale et wprime_tdt "
                                  "n'est pas egale a 1 !! "
                                : " on est de retour sur la courbe principale et wprime_tdt n'est pas egale a 1 !! ")
                      << std::endl;
        };
        if (dernier && k == 1)
          retour_principal(false);
        Depile_principal(1, " on cherche a appliquer une coincidence or le pointeur itens est deja en fin de liste ");
        if (k == 2)
        {
          // The first of the two removals is already done, so the size seen here is the one just
          // before the last removal.
          if (dernier)
            retour_principal(false);
          Depile_principal(1, " on cherche a appliquer une coincidence (la seconde) or le pointeur itens est deja en "
                              "fin de liste ");
          if (dernier)
            retour_principal(true);
        }
        if (vus == nb_coincidence)
          break;
      }
      break;
    }
    case 2:
      // the oldest new reversal point first, so that the newest ends in front
      for (auto it = MPr_R_t_a_tdt.rbegin(), jt = fct_aide_t_a_tdt.rbegin();
           it != MPr_R_t_a_tdt.rend() && jt != fct_aide_t_a_tdt.rend(); ++it, ++jt)
      {
        // New points were pushed in front as they occurred, so 4 then 6 is held as {6, 4}. Read
        // backwards onto {0}, this gives {4, 0} and then {6, 4, 0}.
        MPr_R.push_front(*it);
        fct_aide.push_front(*jt);
      }
      break;
    case 3:
    {
      // Removals and additions are replayed in the order they happened, each 0 taking the oldest
      // new point not yet used. With MPr_R {5, -3, 0}, a new point 2 and indic_coin {1, 0}, 5
      // leaves first and the result is {2, -3, 0}. Oublie_inversions erases the zeros of points
      // consumed within the increment, which keeps zeros and remaining points matched.
      auto it = MPr_R_t_a_tdt.rbegin();
      auto jt = fct_aide_t_a_tdt.rbegin();
      for (int k : indic_coin)
      {
        if (k == 0)
        {
          if (it == MPr_R_t_a_tdt.rend() || jt == fct_aide_t_a_tdt.rend())
            continue;
          MPr_R.push_front(*it++);
          fct_aide.push_front(*jt++);
        }
        else
          Depile_principal(k, " on cherche a appliquer une coincidence (cas3) or le pointeur itens est deja en fin "
                              "de liste ");
      }
      break;
    }
    default:
      KV_ARRET("\n erreur dans la mise a jour des informations transitoire: modif= " << modif);
  }
  // Needed after the switch, since additions and removals move the next-to-last position.
  Recale_iafct_base();
  if (indicateurs_resolution.Taille() != 0)
  {
    // The indicators are kept as committed values before the working table is zeroed for the next
    // increment. This must precede the map update, which reads the committed table.
    indicateurs_resolution_t = indicateurs_resolution;
    indicateurs_resolution.Change_taille(5, 0.);
    for (int i = 1; i <= 5; ++i)
      indicateurs_resolution(i) = 0.;
  }
  Mise_a_jour_map_type_quelconque();
  // The journal is cleared last because the switch above reads it; left in place, a second call
  // would apply the same events again.
  Init_debut_calcul();
}

void SaveBulk::TversTdt()
{
  // Drops the current increment. The principal lists need no restoring, because
  // Avancement_temporel records its events in the journal and leaves them untouched.
  MPr_tdt = MPr_t;
  fonction_aide_tdt = fonction_aide_t;
  wprime_tdt = wprime_t;
  Mise_a_jour_map_type_quelconque();
  Init_debut_calcul();
}

void SaveBulk::Ecriture_base_info(std::ostream& sort, int)
{
  GardePrecision garde(sort, ParaGlob::NbdigdoCA());
  // Only committed values are written, neither the _tdt ones nor the journal, so an increment in
  // progress is not part of the saved state. Lecture_base_info relies on this exact order.
  sort << "  MPr_t " << MPr_t << "  fct_aide_t " << fonction_aide_t << "  wprime_t " << wprime_t;
  Bulk_ecrit_liste(sort, "  list_fct_aide ", fct_aide);
  Bulk_ecrit_liste(sort, "  list_pt_inver ", MPr_R);
}

void SaveBulk::Lecture_base_info(std::istream& ent, int)
{
  std::string mot;
  // The three labels are read to step over them and are not compared, unlike those of the lists.
  ent >> mot >> MPr_t >> mot >> fonction_aide_t >> mot >> wprime_t;
  KV_VERIF(!ent.fail(), "\n erreur en lecture des valeurs a t de la loi HYSTERESIS_BULK "
                            << "\n  Hysteresis_bulk::SaveResulHysteresis_bulk::Lecture_base_info (... ");
  // The current values start equal to the committed ones, as after TversTdt.
  MPr_tdt = MPr_t;
  fonction_aide_tdt = fonction_aide_t;
  wprime_tdt = wprime_t;
  Bulk_lit_liste(ent, "list_fct_aide", "des valeurs de la fonction d'aide", fct_aide);
  // Reading the list cleared it, so the former iafct_base is invalid.
  Recale_iafct_base();
  Bulk_lit_liste(ent, "list_pt_inver", "des valeurs de reference", MPr_R);
  // Entry i of one list goes with entry i of the other, and both are walked and popped together,
  // so unequal lengths would pair reversal points with the wrong aide values.
  KV_VERIF(MPr_R.size() == fct_aide.size(), "\n erreur en lecture des listes de la loi HYSTERESIS_BULK, tailles "
                                                << fct_aide.size() << " et " << MPr_R.size() << " differentes "
                                                << "\n  Hysteresis_bulk::SaveResulHysteresis_bulk::Lecture_base_info (... ");
  Init_debut_calcul();
}

void SaveBulk::Affiche() const
{
  std::cout << "\n SaveResulHysteresis_bulk: "
            << "\n MPr_t= " << MPr_t << " MPr_tdt= " << MPr_tdt << " fonction_aide_t= " << fonction_aide_t
            << " fonction_aide_tdt= " << fonction_aide_tdt << " wprime_t= " << wprime_t
            << " wprime_tdt= " << wprime_tdt;
  std::cout << "\n list MPr_R_t_a_tdt: " << MPr_R_t_a_tdt << "\n nb_coincidence= " << nb_coincidence
            << "\n list fct_aide_t_a_tdt: " << fct_aide_t_a_tdt << "\n list indic_coin: " << indic_coin
            << "\n list MPr_R: " << MPr_R << "\n list fct_aide: " << fct_aide;
}

void SaveBulk::Mise_a_jour_map_type_quelconque()
{
  for (auto& [e, q] : map_type_quelconque)
  {
    double v = 0.;
    switch (e)
    {
      case PRESSION_HYST_REF_M1:
        // The second entry is the reference reached once the newest one is removed: {6, 4, 0}
        // gives -4. With the bottom entry alone there is none, and 0 is given.
        v = (MPr_R.size() >= 2) ? -*std::next(MPr_R.begin()) : 0.;
        break;
      case PRESSION_HYST_T:
        v = -MPr_t;
        break;
      default:
      {
        const int r = Bulk_rang_indicateur(e);
        if (r > 0)
        {
          // With no working table the container keeps the value it already holds.
          if (indicateurs_resolution.Taille() == 0)
            continue;
          v = (indicateurs_resolution_t.Taille() >= r) ? static_cast<double>(static_cast<int>(indicateurs_resolution_t(r)))
                                                         : 0.;
        }
        else
          v = Bulk_valeur_sortie(*this, e);
      }
    }
    q.Grandeur_pointee()->Change_GrandeurNumOrdre(1, v);
  }
}

// ------------------------------------------------------------------ the law's outputs

Loi_comp_abstraite::SaveResul* Hysteresis_bulk::New_et_Initialise()
{
  // The record is handed to the caller, which becomes its owner. Its containers follow the
  // quantities activated so far, so later activations need another call to
  // Insertion_conteneur_dans_save_result.
  SaveResul* s = new SaveResulHysteresis_bulk();
  Insertion_conteneur_dans_save_result(s);
  return s;
}

void Hysteresis_bulk::Activation_stockage_grandeurs_quelconques(std::list<EnumTypeQuelconque>& liTQ)
{
  for (EnumTypeQuelconque e : liTQ)
    if (Bulk_stockable(e))
      listQuelc_mis_en_acces_localement.push_back(e);
  // unique() removes only adjacent duplicates, so the list has to be sorted first.
  listQuelc_mis_en_acces_localement.sort();
  listQuelc_mis_en_acces_localement.unique();
}

void Hysteresis_bulk::Insertion_conteneur_dans_save_result(SaveResul* s)
{
  SaveResulHysteresis_bulk& rec = dynamic_cast<SaveResulHysteresis_bulk&>(*s);
  for (EnumTypeQuelconque e : listQuelc_mis_en_acces_localement)
  {
    if (!Bulk_stockable(e))
    {
      std::cout << "\n *** erreur on demande l'acces  a : " << NomTypeQuelconque(e)
                << " or celui-ci n'est pas dispo pour la loi ";
      Affiche();
      std::cout << " revoir la mise en donnees ! " << std::endl;
      Sortie(1);
    }
    // emplace does nothing when the key exists, so the old container is removed first to get a
    // fresh one. When sortie_post is 0, an indicator therefore ends up without a container.
    rec.map_type_quelconque.erase(e);
    if (e == NB_INVERSION)
      rec.map_type_quelconque.emplace(e, TypeQuelconque(e, EPS11, Grandeur_scalaire_entier(0.)));
    else if (Bulk_rang_indicateur(e) > 0)
    {
      if (sortie_post != 0)
        rec.map_type_quelconque.emplace(e, TypeQuelconque(e, EPS11, Grandeur_scalaire_entier(0.)));
    }
    else
      rec.map_type_quelconque.emplace(e, TypeQuelconque(e, EPS11, Grandeur_scalaire_double(0.)));
  }
  // Fills the new containers at once from the present state; a virgin record already shows 1 for
  // NB_INVERSION.
  rec.Mise_a_jour_map_type_quelconque();
}

void Hysteresis_bulk::ListeGrandeurs_particulieres(bool, List_io<TypeQuelconque>& liTQ) const
{
  Ajoute_grandeur_scalaire(liTQ, NB_INVERSION, Type_ddl());
  for (EnumTypeQuelconque e : {PRESSION_HYST_REF, PRESSION_HYST, FCT_AIDE})
    Ajoute_grandeur_scalaire(liTQ, e, SIG11);
  // The indicators are offered under the same condition that Grandeur_particuliere tests before
  // writing them; the two methods have to stay in agreement.
  if (sortie_post != 0)
    for (EnumTypeQuelconque e : {NB_INCRE_TOTAL_RESIDU, NB_ITER_TOTAL_RESIDU, NB_APPEL_FCT, NB_STEP, ERREUR_RK})
      Ajoute_grandeur_scalaire(liTQ, e, SIG11);
}

void Hysteresis_bulk::Grandeur_particuliere(bool, List_io<TypeQuelconque>& liTQ, SaveResul* saveResul,
                                            std::list<int>& decompte) const
{
  const SaveResulHysteresis_bulk& rec = dynamic_cast<const SaveResulHysteresis_bulk&>(*saveResul);
  auto id = decompte.begin();
  // Each quantity is paired by position with its counter in decompte. The skips below still
  // advance both iterators, so the pairing holds, and the shorter list ends the loop.
  for (auto it = liTQ.begin(); it != liTQ.end() && id != decompte.end(); ++it, ++id)
  {
    const TypeQuelconque_enum_etendu& enu = it->EnuTypeQuelconque();
    if (!enu.Nom_vide())
      continue;
    const EnumTypeQuelconque e = enu.EnumTQ();
    const bool offerte = e == NB_INVERSION || e == PRESSION_HYST_REF || e == PRESSION_HYST || e == FCT_AIDE ||
                         (sortie_post != 0 && Bulk_rang_indicateur(e) > 0);
    if (!offerte)
      continue;
    auto& tab = dynamic_cast<Tab_Grandeur_scalaire_double&>(*it->Grandeur_pointee());
    // The counter holds the number of values already written and the table starts at 1: with a
    // counter of 2 the value goes to place 3, and the counter becomes 3 for the next call.
    tab(*id + 1) = Bulk_valeur_sortie(rec, e);
    ++(*id);
  }
}
