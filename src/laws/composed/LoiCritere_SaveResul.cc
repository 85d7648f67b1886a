// The record of one point of the criterion law.

#include <iostream>
#include <string>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "laws/composed/LoiCritere.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurHH.h"

using SaveCrit = LoiCritere::SaveResul_LoiCritere;

namespace {

// Copies the frame a into c (created when absent, released when a is null).
void Copie_repere_crit(Tableau<Coordonnee>*& c, const Tableau<Coordonnee>* a)
{
  // The pointer c is taken by reference, so a creation or a release here changes the caller's
  // member itself. Afterwards the two pointers are either both null or both set, and a destination
  // that was already there keeps its own table and only receives the values.
  if (a == nullptr)
  {
    delete c;
    // The other methods test the pointer to know whether a frame exists, so it must not keep its
    // old address after the release.
    c = nullptr;
  }
  else if (c == nullptr)
    c = new Tableau<Coordonnee>(*a);
  else
    *c = *a;
}

}  // namespace

SaveCrit::SaveResul_LoiCritere()
{
  KV_ARRET("\n erreur, le constructeur par defaut ne doit pas etre utilise !"
           << "\n LoiCritere::SaveResul_LoiCritere::SaveResul_LoiCritere()");
}

// Builds one slot per internal law by walking the lists in order, so position i must describe the
// same law in each of them; the later loops index them all with the size of liste_des_SaveResul.
// Records and tensors are duplicated, and the lists passed in keep theirs.
SaveCrit::SaveResul_LoiCritere(const std::list<SaveResul*>& l_save, const std::list<TenseurHH*>& l_sig,
                               const std::list<TenseurHH*>& l_sig_t, const std::list<EnergieMeca>& l_en,
                               const std::list<EnergieMeca>& l_en_t, bool avec_ponderation,
                               Enum_Critere_Loi critere)
    : l_energ(l_en.begin(), l_en.end()), l_energ_t(l_en_t.begin(), l_en_t.end()), type_de_critere(critere)
{
  // A null entry still takes its place in the list. Dropping it would shift the following laws and
  // break the match between slot i and law i.
  for (SaveResul* s : l_save) liste_des_SaveResul.push_back(s != nullptr ? s->Nevez_SaveResul() : nullptr);
  for (TenseurHH* t : l_sig) l_sigoHH.push_back(t != nullptr ? NevezTenseurHH(*t) : nullptr);
  for (TenseurHH* t : l_sig_t) l_sigoHH_t.push_back(t != nullptr ? NevezTenseurHH(*t) : nullptr);
  // The weights start at 1, the neutral factor. Without weighting both vectors stay empty, and
  // that emptiness is what TdtversT, TversTdt and Ecriture_base_info test to know whether weights
  // exist.
  if (avec_ponderation)
  {
    f_ponder.assign(liste_des_SaveResul.size(), 1.);
    f_ponder_t.assign(liste_des_SaveResul.size(), 1.);
  }
}

// The base part is copied by the initialiser and the rest by Copie_de, which can be used here
// because the new object does not own anything yet.
SaveCrit::SaveResul_LoiCritere(const SaveResul_LoiCritere& a) : Loi_comp_abstraite::SaveResul(a) { Copie_de(a); }

SaveCrit::~SaveResul_LoiCritere() { Vide(); }

// Releases what the record owns through pointers; the energies and the weights are plain values
// and are left alone. Clearing the lists and resetting the pointers means that a second call finds
// nothing to delete.
void SaveCrit::Vide()
{
  for (SaveResul* s : liste_des_SaveResul) delete s;
  for (TenseurHH* t : l_sigoHH) delete t;
  for (TenseurHH* t : l_sigoHH_t) delete t;
  liste_des_SaveResul.clear();
  l_sigoHH.clear();
  l_sigoHH_t.clear();
  delete V_P_sig;
  delete V_P_sig_t;
  delete conteneur1D_pour_plis;
  V_P_sig = V_P_sig_t = nullptr;
  conteneur1D_pour_plis = nullptr;
}

// Makes a deep copy by appending to the lists and overwriting the pointers, without releasing what
// was there. It therefore suits only a record that is still empty; an existing one must go through
// operator=.
void SaveCrit::Copie_de(const SaveResul_LoiCritere& a)
{
  for (SaveResul* s : a.liste_des_SaveResul) liste_des_SaveResul.push_back(s != nullptr ? s->Nevez_SaveResul() : nullptr);
  for (TenseurHH* t : a.l_sigoHH) l_sigoHH.push_back(t != nullptr ? NevezTenseurHH(*t) : nullptr);
  for (TenseurHH* t : a.l_sigoHH_t) l_sigoHH_t.push_back(t != nullptr ? NevezTenseurHH(*t) : nullptr);
  l_energ = a.l_energ;
  l_energ_t = a.l_energ_t;
  f_ponder = a.f_ponder;
  f_ponder_t = a.f_ponder_t;
  if (a.V_P_sig != nullptr) V_P_sig = new Tableau<Coordonnee>(*a.V_P_sig);
  if (a.V_P_sig_t != nullptr) V_P_sig_t = new Tableau<Coordonnee>(*a.V_P_sig_t);
  if (a.conteneur1D_pour_plis != nullptr) conteneur1D_pour_plis = a.conteneur1D_pour_plis->Nevez_SaveResul();
  eps_pli = a.eps_pli;
  eps_pli_t = a.eps_pli_t;
  type_de_critere = a.type_de_critere;
  niveau_declenchement_critere = a.niveau_declenchement_critere;
  cas_cal_plis = a.cas_cal_plis;
  cas_cal_plis_t = a.cas_cal_plis_t;
  map_type_quelconque = a.map_type_quelconque;
}

// Assigns through the base type. The cast to a reference throws std::bad_cast if b is not a
// criterion record, before any member has been changed.
Loi_comp_abstraite::SaveResul& SaveCrit::operator=(const Loi_comp_abstraite::SaveResul& b)
{
  const auto& a = dynamic_cast<const SaveResul_LoiCritere&>(b);
  if (&a == this) return *this;
  // With the same number of laws the existing slots are reused, which avoids allocations when
  // records of one law are copied repeatedly. With 2 laws on each side slots 0 and 1 are updated
  // in place; with 2 against 3 all the slots are released and rebuilt.
  if (a.liste_des_SaveResul.size() == liste_des_SaveResul.size())
  {
    for (std::size_t i = 0; i < liste_des_SaveResul.size(); ++i)
    {
      if (liste_des_SaveResul[i] != nullptr && a.liste_des_SaveResul[i] != nullptr)
        *liste_des_SaveResul[i] = *a.liste_des_SaveResul[i];
      // The values are assigned in place only between tensors of equal dimension. In the other
      // cases the old tensor is replaced by a duplicate, or by null when the source has none;
      // deleting a null destination has no effect.
      if (l_sigoHH[i] != nullptr && a.l_sigoHH[i] != nullptr && l_sigoHH[i]->Dimension() == a.l_sigoHH[i]->Dimension())
        *l_sigoHH[i] = *a.l_sigoHH[i];
      else
      {
        delete l_sigoHH[i];
        l_sigoHH[i] = a.l_sigoHH[i] != nullptr ? NevezTenseurHH(*a.l_sigoHH[i]) : nullptr;
      }
      if (l_sigoHH_t[i] != nullptr && a.l_sigoHH_t[i] != nullptr &&
          l_sigoHH_t[i]->Dimension() == a.l_sigoHH_t[i]->Dimension())
        *l_sigoHH_t[i] = *a.l_sigoHH_t[i];
      else
      {
        delete l_sigoHH_t[i];
        l_sigoHH_t[i] = a.l_sigoHH_t[i] != nullptr ? NevezTenseurHH(*a.l_sigoHH_t[i]) : nullptr;
      }
    }
  }
  else
  {
    for (SaveResul* s : liste_des_SaveResul) delete s;
    for (TenseurHH* t : l_sigoHH) delete t;
    for (TenseurHH* t : l_sigoHH_t) delete t;
    liste_des_SaveResul.clear();
    l_sigoHH.clear();
    l_sigoHH_t.clear();
    for (SaveResul* s : a.liste_des_SaveResul)
      liste_des_SaveResul.push_back(s != nullptr ? s->Nevez_SaveResul() : nullptr);
    for (TenseurHH* t : a.l_sigoHH) l_sigoHH.push_back(t != nullptr ? NevezTenseurHH(*t) : nullptr);
    for (TenseurHH* t : a.l_sigoHH_t) l_sigoHH_t.push_back(t != nullptr ? NevezTenseurHH(*t) : nullptr);
  }
  Copie_repere_crit(V_P_sig, a.V_P_sig);
  Copie_repere_crit(V_P_sig_t, a.V_P_sig_t);
  // Handles the same three cases as Copie_repere_crit, for the one-dimensional record: release,
  // creation, or assignment in place.
  if (a.conteneur1D_pour_plis == nullptr)
  {
    delete conteneur1D_pour_plis;
    conteneur1D_pour_plis = nullptr;
  }
  else if (conteneur1D_pour_plis == nullptr)
    conteneur1D_pour_plis = a.conteneur1D_pour_plis->Nevez_SaveResul();
  else
    *conteneur1D_pour_plis = *a.conteneur1D_pour_plis;
  l_energ = a.l_energ;
  l_energ_t = a.l_energ_t;
  f_ponder = a.f_ponder;
  f_ponder_t = a.f_ponder_t;
  eps_pli = a.eps_pli;
  eps_pli_t = a.eps_pli_t;
  niveau_declenchement_critere = a.niveau_declenchement_critere;
  type_de_critere = a.type_de_critere;
  cas_cal_plis = a.cas_cal_plis;
  cas_cal_plis_t = a.cas_cal_plis_t;
  map_type_quelconque = a.map_type_quelconque;
  return *this;
}

// Makes the current state the new state at t: members ending in _t receive the values of those
// without the suffix. Each internal record does the same for its own data. TversTdt is the exact
// reverse.
void SaveCrit::TdtversT()
{
  for (std::size_t i = 0; i < liste_des_SaveResul.size(); ++i)
  {
    if (liste_des_SaveResul[i] != nullptr) liste_des_SaveResul[i]->TdtversT();
    // The pair is left untouched if either tensor is missing. When both exist but differ in
    // dimension, the one at t is rebuilt, since an assignment is used only between equal
    // dimensions.
    if (l_sigoHH_t[i] != nullptr && l_sigoHH[i] != nullptr)
    {
      if (l_sigoHH_t[i]->Dimension() == l_sigoHH[i]->Dimension())
        *l_sigoHH_t[i] = *l_sigoHH[i];
      else
      {
        delete l_sigoHH_t[i];
        l_sigoHH_t[i] = NevezTenseurHH(*l_sigoHH[i]);
      }
    }
    l_energ_t[i] = l_energ[i];
    // Testing one vector is enough, because f_ponder and f_ponder_t are given their size together.
    if (!f_ponder_t.empty()) f_ponder_t[i] = f_ponder[i];
  }
  // The destination comes first, so the frame at t follows the current one, including its absence.
  Copie_repere_crit(V_P_sig_t, V_P_sig);
  eps_pli_t = eps_pli;
  cas_cal_plis_t = cas_cal_plis;
  Mise_a_jour_map_type_quelconque();
}

// Puts the current state back to the state at t, for instance to start an increment again from the
// same point.
void SaveCrit::TversTdt()
{
  for (std::size_t i = 0; i < liste_des_SaveResul.size(); ++i)
  {
    if (liste_des_SaveResul[i] != nullptr) liste_des_SaveResul[i]->TversTdt();
    if (l_sigoHH_t[i] != nullptr && l_sigoHH[i] != nullptr)
    {
      if (l_sigoHH_t[i]->Dimension() == l_sigoHH[i]->Dimension())
        *l_sigoHH[i] = *l_sigoHH_t[i];
      else
      {
        delete l_sigoHH[i];
        l_sigoHH[i] = NevezTenseurHH(*l_sigoHH_t[i]);
      }
    }
    l_energ[i] = l_energ_t[i];
    if (!f_ponder_t.empty()) f_ponder[i] = f_ponder_t[i];
  }
  // The arguments are in the opposite order to TdtversT: here the current frame is the one
  // overwritten or released.
  Copie_repere_crit(V_P_sig, V_P_sig_t);
  eps_pli = eps_pli_t;
  cas_cal_plis = cas_cal_plis_t;
  // This must come after the frame, eps_pli and cas_cal_plis have been restored, because the
  // output quantities are computed from these current values.
  Mise_a_jour_map_type_quelconque();
}

// Writes the state at t as labels followed by values. Lecture_base_info skips the labels by
// counting words, so a label must stay a single word and the order must be kept identical in both
// methods.
void SaveCrit::Ecriture_base_info(std::ostream& sort, int cas)
{
  sort << "\n S_R_LoiCrit  ";
  sort << "\n niv_declenche_= " << niveau_declenchement_critere;
  sort << "\n type_de_critere= " << Nom_Critere_Loi(type_de_critere);
  sort << " cas_cal_plis= " << cas_cal_plis_t;
  // This flag tells the reader whether a weight follows each law number. With two weighted laws
  // the line holds "Pond= 1 nbS= 2", and each law block then starts with its number and its
  // weight.
  sort << " Pond= " << (f_ponder_t.empty() ? 0 : 1) << " ";
  sort << "nbS= " << liste_des_SaveResul.size();
  for (std::size_t i = 0; i < liste_des_SaveResul.size(); ++i)
  {
    sort << "\n --loi_nb " << (i + 1) << " ";
    if (!f_ponder_t.empty()) sort << " " << f_ponder_t[i] << " ";
    if (liste_des_SaveResul[i] != nullptr) liste_des_SaveResul[i]->Ecriture_base_info(sort, cas);
    sort << "  ";
    l_sigoHH_t[i]->Ecriture(sort);
    sort << " " << l_energ_t[i];
  }
  // The 0 or 1 lets the reader know whether a frame follows, since an absent frame leaves nothing
  // else in the stream.
  if (V_P_sig_t != nullptr)
    sort << " V_P_sig= 1 " << *V_P_sig_t << " ";
  else
    sort << " V_P_sig= 0 ";
  sort << "\n eps_pli= " << eps_pli_t;
}

// Fills a record that has already been built with its internal laws: it reads into the existing
// slots and does not create any internal record. The number of laws must therefore be the same as
// when the data were written.
void SaveCrit::Lecture_base_info(std::istream& ent, int cas)
{
  std::string mot;
  ent >> mot;
  if (mot != "S_R_LoiCrit")
  {
    std::cout << "\n erreur en lecture du conteneur pour la loi critere"
              << " \n LoiCritere::SaveResul_LoiCritere::Lecture_base_info(..";
    Sortie(1);
  }
  std::string nom_critere;
  int pond = 0;
  std::size_t nb = 0;
  // The words read into mot are the labels and are dropped; only the values between them are kept.
  ent >> mot >> niveau_declenchement_critere >> mot >> nom_critere >> mot >> cas_cal_plis_t >> mot >> pond >> mot >>
      nb;
  // The criterion is stored by name, so the saved data do not depend on the numeric values of the
  // enumeration.
  type_de_critere = Id_Nom_Critere_Loi(nom_critere);
  cas_cal_plis = cas_cal_plis_t;
  // A failed extraction is caught by the same test as a wrong count, before nb is used as a loop
  // bound.
  if (!ent || nb != liste_des_SaveResul.size())
  {
    std::cout << "\n erreur en lecture du conteneur pour la loi critere, cas des infos specifiques a chaque loi"
              << "\n le nombre de loi definit est different de celui lu donc il y a un pb d'initialisation"
              << " \n LoiCritere::SaveResul_LoiCritere::Lecture_base_info(..";
    Sortie(1);
  }
  // The weight slots must exist before the loop writes into f_ponder_t[i]; the value 1 only fills
  // them until then.
  if (pond != 0 && f_ponder_t.size() != nb)
  {
    f_ponder.assign(nb, 1.);
    f_ponder_t.assign(nb, 1.);
  }
  for (std::size_t i = 0; i < nb; ++i)
  {
    int num = 0;
    // The law number is read to move past it. It does not select the slot: the blocks are taken in
    // the order in which they were written.
    ent >> mot >> num;
    if (pond != 0) ent >> f_ponder_t[i];
    if (liste_des_SaveResul[i] != nullptr) liste_des_SaveResul[i]->Lecture_base_info(ent, cas);
    l_sigoHH_t[i]->Lecture(ent);
    ent >> l_energ_t[i];
  }
  int avec = 0;
  ent >> mot >> avec;
  if (avec != 0)
  {
    // The table is allocated only when absent, then filled from the stream. The current frame is
    // copied from it, so both times hold the same directions after the reading.
    if (V_P_sig_t == nullptr) V_P_sig_t = new Tableau<Coordonnee>;
    ent >> *V_P_sig_t;
    Copie_repere_crit(V_P_sig, V_P_sig_t);
  }
  else
  {
    delete V_P_sig;
    delete V_P_sig_t;
    V_P_sig = V_P_sig_t = nullptr;
  }
  ent >> mot >> eps_pli_t;
  eps_pli = eps_pli_t;
}

void SaveCrit::Affiche() const
{
  std::cout << "\n SaveResul_LoiCritere: ";
  std::cout << "\n -- partie relative aux lois internes: ";
  std::cout << "\n liste_des_SaveResul: ";
  for (std::size_t i = 0; i < liste_des_SaveResul.size(); ++i)
  {
    std::cout << "\n  loi nb: " << (i + 1);
    if (liste_des_SaveResul[i] != nullptr) liste_des_SaveResul[i]->Affiche();
  }
  std::cout << "\n -- partie specifique loi critere: ";
  std::cout << "\n l_sigoHH: ";
  for (const TenseurHH* t : l_sigoHH)
    if (t != nullptr)
    {
      t->Ecriture(std::cout);
      std::cout << " ";
    }
  std::cout << "\n l_sigoHH_t: ";
  for (const TenseurHH* t : l_sigoHH_t)
    if (t != nullptr)
    {
      t->Ecriture(std::cout);
      std::cout << " ";
    }
  std::cout << "\n l_energ: ";
  for (const EnergieMeca& e : l_energ) std::cout << e << " ";
  std::cout << "\n l_energ_t: ";
  for (const EnergieMeca& e : l_energ_t) std::cout << e << " ";
  std::cout << "\n f_ponder: ";
  for (double f : f_ponder) std::cout << f << " ";
  std::cout << "\n f_ponder_t: ";
  for (double f : f_ponder_t) std::cout << f << " ";
  if (V_P_sig != nullptr) std::cout << "\n V_P_sig= " << *V_P_sig;
  if (conteneur1D_pour_plis != nullptr)
  {
    std::cout << "\n conteneur1D_pour plis: ";
    conteneur1D_pour_plis->Affiche();
  }
  std::cout << "\n eps_pli= " << eps_pli_t;
  std::cout << "\n niveau_declenchement_critere= " << niveau_declenchement_critere;
  std::cout << "\n le type de critere= " << Nom_Critere_Loi(type_de_critere);
  std::cout << "\n type enregistre de calcul de direction de plis: cas_cal_plis_t= " << cas_cal_plis_t
            << ", cas_cal_plis= " << cas_cal_plis;
  std::cout << "\n .. fin SaveResul_LoiCritere:.. \n";
}

// Only gamma is needed for the stresses, which are stored with HH components; beta is passed on
// for the internal records that need it.
void SaveCrit::ChBase_des_grandeurs(const Mat_pleine& beta, const Mat_pleine& gamma)
{
  for (SaveResul* s : liste_des_SaveResul)
    if (s != nullptr) s->ChBase_des_grandeurs(beta, gamma);
  for (TenseurHH* t : l_sigoHH)
    if (t != nullptr) t->ChBase(gamma, false);
  for (TenseurHH* t : l_sigoHH_t)
    if (t != nullptr) t->ChBase(gamma, false);
}

void SaveCrit::Complete_SaveResul(const BlocGen& bloc, const Tableau<Coordonnee>& tab_coor,
                                  const Loi_comp_abstraite* loi)
{
  // The cast is not checked at run time, so loi must really be the criterion law that owns this
  // record.
  const auto* crit = static_cast<const LoiCritere*>(loi);
  // Record i is completed with internal law i. The second bound stops at the number of laws: with
  // 3 records and 2 laws, only slots 0 and 1 are handled.
  for (std::size_t i = 0; i < liste_des_SaveResul.size(); ++i)
    if (liste_des_SaveResul[i] != nullptr && static_cast<int>(i) < crit->Nb_lois_internes())
      liste_des_SaveResul[i]->Complete_SaveResul(bloc, tab_coor, crit->Loi_interne(static_cast<int>(i)));
}

double SaveCrit::Deformation_plastique()
{
  std::cout << "\n pour l'instant cette option n'est pas implante dans le cas d'une loi"
            << "\n additive en contrainte"
            << "\n double Loi_comp_abstraite::SaveResul_LoiCritere::Deformation_plastique()";
  Sortie(1);
}

// Recomputes the output quantities that are present in the map from the current fold data. With an
// empty map the loop does nothing, and the check on the type of criterion is not reached either.
void SaveCrit::Mise_a_jour_map_type_quelconque()
{
  const int dim = ParaGlob::Dimension();
  for (auto& entree : map_type_quelconque)
  {
    if (type_de_critere != PLISSEMENT_MEMBRANE && type_de_critere != PLISSEMENT_BIEL)
    {
      std::cout << "\nErreur : valeur non prise en compte du type de critere defini= "
                << Nom_Critere_Loi(type_de_critere) << "  !\n"
                << "\n LoiCritere::SaveResul_LoiCritere::Mise_a_jour_map_type_quelconque(...";
      Sortie(1);
    }
    if (entree.first == DIRECTION_PLI)
    {
      auto& tab = dynamic_cast<Tab_Grandeur_Coordonnee&>(*entree.second.Grandeur_pointee());
      Coordonnee& c1 = tab.Element(1).ConteneurCoordonnee();
      Coordonnee& c2 = tab.Element(2).ConteneurCoordonnee();
      c1.Change_dim(dim);
      c2.Change_dim(dim);
      // Both vectors are cleared first, so a point without a fold gives null vectors instead of
      // those of an earlier call.
      for (int k = 1; k <= dim; ++k) c1(k) = c2(k) = 0.;
      // A bar needs only an existing frame. A membrane also needs cas_cal_plis equal to 2 or 3;
      // for its other values the vectors stay null.
      const bool avec = (V_P_sig != nullptr) && (type_de_critere == PLISSEMENT_BIEL || cas_cal_plis == 2 ||
                                                 cas_cal_plis == 3);
      // Each direction is multiplied by its strain, so a single vector carries both: with
      // eps_pli(1) = 0.02 and the direction (0.6, 0.8), c1 becomes (0.012, 0.016). Only a membrane
      // fills c2. If the frame has fewer components than the space, the remaining ones stay at
      // zero.
      if (avec)
        for (int k = 1; k <= dim && k <= (*V_P_sig)(1).Dimension(); ++k)
        {
          c1(k) = eps_pli(1) * (*V_P_sig)(1)(k);
          if (type_de_critere == PLISSEMENT_MEMBRANE) c2(k) = eps_pli(2) * (*V_P_sig)(2)(k);
        }
    }
    else if (entree.first == INDIC_CAL_PLIS)
      *dynamic_cast<Grandeur_scalaire_entier&>(*entree.second.Grandeur_pointee()).ConteneurEntier() = cas_cal_plis;
  }
}
