// The transverse stabilisation record: life, commit, restart form, and the element's
// decision, before each evaluation, whether the intensity is to be recomputed.

#include "elements/ElemMeca_StabMembBiel.h"

#include <iostream>
#include <string>

#include "enums/Enum_GrandeurGlobale.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/Vecteur.h"
#include "Resolin/Mat_pleine.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "quantities/TypeQuelconque.h"

// ---------------------------------------------------------------- the record

ElemMeca::StabMembBiel::StabMembBiel(int n)
  : F_StabMembBiel(n, 0.), F_StabMembBiel_t(n, 0.), E_StabMembBiel(n, 0.), E_StabMembBiel_t(n, 0.)
{
}

// The force and energy tables start empty here, so Taille() is 0 and the element's
// Force_StabMembBiel and Energie_StabMembBiel answer 0 until Change_nb_pti, an assignment or a cas
// 2 reading sizes them.
ElemMeca::StabMembBiel::StabMembBiel(double gamma, const std::string* nom_gamma, const std::string* nom_ponder)
  : gamma_val(gamma)
{
  // The record owns its copy of each name, so the caller's strings may disappear afterwards. The
  // matching function pointer stays null until Complete_StabMembBiel looks the name up.
  if (nom_gamma != nullptr) nom_fct_gamma = new std::string(*nom_gamma);
  if (nom_ponder != nullptr) nom_fct_ponder_Ft = new std::string(*nom_ponder);
}

// force_a_calculer is left out of the list, so a copy starts with its default, false, until
// Mise_a_jour_A_calculer_force_stab decides for it. A field added to the class must be added here
// and in operator= as well.
ElemMeca::StabMembBiel::StabMembBiel(const StabMembBiel& a)
  : type_stabMembrane(a.type_stabMembrane), gamma_val(a.gamma_val), fct_nD_gamma(a.fct_nD_gamma),
    raideur_ref(a.raideur_ref), actif_en_explicite(a.actif_en_explicite), fct_nD_ponder_Ft(a.fct_nD_ponder_Ft),
    niveau_affichage(a.niveau_affichage), limitation_active(a.limitation_active), coef_beta(a.coef_beta),
    force_mini(a.force_mini), deplac_maxi(a.deplac_maxi), F_StabMembBiel(a.F_StabMembBiel),
    F_StabMembBiel_t(a.F_StabMembBiel_t), E_StabMembBiel(a.E_StabMembBiel), E_StabMembBiel_t(a.E_StabMembBiel_t)
{
  // The destructor deletes the names, so sharing the pointer between two records would delete it
  // twice.
  if (a.nom_fct_gamma != nullptr) nom_fct_gamma = new std::string(*a.nom_fct_gamma);
  if (a.nom_fct_ponder_Ft != nullptr) nom_fct_ponder_Ft = new std::string(*a.nom_fct_ponder_Ft);
}

// Unlike the copy constructor, which resets it, assignment leaves the target's own
// force_a_calculer as it was.
ElemMeca::StabMembBiel& ElemMeca::StabMembBiel::operator=(const StabMembBiel& a)
{
  if (this == &a) return *this;
  type_stabMembrane = a.type_stabMembrane;
  gamma_val = a.gamma_val;
  // The function is shared, not duplicated: the record never deletes it, so it has to outlive each
  // record that points to it.
  fct_nD_gamma = a.fct_nD_gamma;
  raideur_ref = a.raideur_ref;
  actif_en_explicite = a.actif_en_explicite;
  fct_nD_ponder_Ft = a.fct_nD_ponder_Ft;
  niveau_affichage = a.niveau_affichage;
  limitation_active = a.limitation_active;
  coef_beta = a.coef_beta;
  force_mini = a.force_mini;
  deplac_maxi = a.deplac_maxi;
  F_StabMembBiel = a.F_StabMembBiel;
  F_StabMembBiel_t = a.F_StabMembBiel_t;
  E_StabMembBiel = a.E_StabMembBiel;
  E_StabMembBiel_t = a.E_StabMembBiel_t;
  // Both new names are allocated before the old ones are deleted, so an allocation that throws
  // leaves the two members pointing to valid strings.
  std::string* g = a.nom_fct_gamma ? new std::string(*a.nom_fct_gamma) : nullptr;
  std::string* p = a.nom_fct_ponder_Ft ? new std::string(*a.nom_fct_ponder_Ft) : nullptr;
  delete nom_fct_gamma;
  delete nom_fct_ponder_Ft;
  nom_fct_gamma = g;
  nom_fct_ponder_Ft = p;
  return *this;
}

ElemMeca::StabMembBiel::~StabMembBiel()
{
  // Only the names are released; the two function pointers are not owned and must not be deleted
  // here.
  delete nom_fct_gamma;
  delete nom_fct_ponder_Ft;
}

// The four tables must keep one common size: Taille() reads only the forces at t+dt, and callers
// use it as the bound for the energies too.
void ElemMeca::StabMembBiel::Change_nb_pti(int n)
{
  F_StabMembBiel.Change_taille(n, 0.);
  F_StabMembBiel_t.Change_taille(n, 0.);
  E_StabMembBiel.Change_taille(n, 0.);
  E_StabMembBiel_t.Change_taille(n, 0.);
}

// Only forces and energies have a value at t. gamma_val and raideur_ref have none, so TversTdt
// does not bring back their earlier values.
void ElemMeca::StabMembBiel::TdtversT()
{
  F_StabMembBiel_t = F_StabMembBiel;
  E_StabMembBiel_t = E_StabMembBiel;
}

void ElemMeca::StabMembBiel::TversTdt()
{
  F_StabMembBiel = F_StabMembBiel_t;
  E_StabMembBiel = E_StabMembBiel_t;
}

// A pointer that is already set is kept, so repeated calls are harmless, and a function given
// through Change_pt_fct_gamma is not replaced by a lookup of the name.
void ElemMeca::StabMembBiel::Complete_StabMembBiel(LesFonctions_nD* lesFonctionsnD)
{
  // The function library is required only when a name still waits for its function; a record with
  // a plain value and no weighting accepts a null argument.
  if ((nom_fct_gamma != nullptr && fct_nD_gamma == nullptr) ||
      (nom_fct_ponder_Ft != nullptr && fct_nD_ponder_Ft == nullptr))
    KV_VERIF(lesFonctionsnD != nullptr, "\n *** erreur, pas de fonctions nD disponibles pour la stabilisation "
                                            << "transversale\n ElemMeca::StabMembBiel::Complete_StabMembBiel(..\n");
  if (nom_fct_gamma != nullptr && fct_nD_gamma == nullptr) fct_nD_gamma = lesFonctionsnD->Trouve(*nom_fct_gamma);
  if (nom_fct_ponder_Ft != nullptr && fct_nD_ponder_Ft == nullptr)
    fct_nD_ponder_Ft = lesFonctionsnD->Trouve(*nom_fct_ponder_Ft);
}

// Tableau indices run from 1 to Taille(); an empty table gives 0.
double ElemMeca::StabMembBiel::EE_total_StabMembBiel() const
{
  double s = 0.;
  for (int i = 1; i <= E_StabMembBiel.Taille(); ++i) s += E_StabMembBiel(i);
  return s;
}

double ElemMeca::StabMembBiel::EE_total_StabMembBiel_t() const
{
  double s = 0.;
  for (int i = 1; i <= E_StabMembBiel_t.Taille(); ++i) s += E_StabMembBiel_t(i);
  return s;
}

void ElemMeca::StabMembBiel::Ecriture_bas_inf(std::ostream& sort, int cas) const
{
  switch (cas)
  {
    // Lecture_bas_inf reads this text back word by word, so the order and number of words must
    // stay matched in both methods, and a function name must not contain blanks. With a function,
    // gamma_val is not written.
    case 1:
      sort << " " << Nom_StabMembraneBiel(type_stabMembrane);
      if (nom_fct_gamma != nullptr)
        sort << " par_fonction_nD " << *nom_fct_gamma << " ";
      else
        sort << " par_valeur " << gamma_val << " ";
      sort << " activite_en_explicite " << actif_en_explicite;
      if (nom_fct_ponder_Ft != nullptr)
        sort << " ponderation_F_t " << *nom_fct_ponder_Ft << " ";
      else
        sort << " pas_de_ponderation_F_t ";
      // Each "=" is joined to its label so that the reader skips the pair as one word: a print
      // level of 3 is written "affichage_stabilisation= 3". raideur_ref and force_a_calculer are
      // not part of the record.
      sort << "\n affichage_stabilisation= " << niveau_affichage << " gestion_maxi_mini= " << limitation_active
           << " beta= " << coef_beta << " f_mini= " << force_mini << " d_maxi= " << deplac_maxi << " ";
      break;
    case 2:
      sort << " F_StabMembBiel " << F_StabMembBiel << " E_StabMembBiel " << E_StabMembBiel << " ";
      break;
    default:
      KV_ARRET("\nErreur : valeur incorrecte du type d'écriture !\n"
               << "ElemMeca::StabMembBiel::Ecriture_bas_inf(ostream& sort,const int cas)" << " cas= " << cas << "\n");
  }
}

void ElemMeca::StabMembBiel::Lecture_bas_inf(std::istream& ent, int cas, int nb_attendu)
{
  std::string mot;
  switch (cas)
  {
    case 1:
    {
      ent >> mot;
      type_stabMembrane = Id_Enum_StabMembraneBiel(mot);
      ent >> mot;
      if (mot == "par_fonction_nD")
      {
        std::string nom;
        ent >> nom;
        // The old pointer must be cleared with the old name, otherwise Complete_StabMembBiel would
        // find it non-null and keep the previous function under the new name.
        delete nom_fct_gamma;
        nom_fct_gamma = new std::string(nom);
        gamma_val = 0.;
        fct_nD_gamma = nullptr;
      }
      else if (mot == "par_valeur")
      {
        delete nom_fct_gamma;
        nom_fct_gamma = nullptr;
        fct_nD_gamma = nullptr;
        ent >> gamma_val;
      }
      else
        KV_ARRET("\n *** erreur en lecture, on attendait" << " par_fonction_nD ou par_valeur et on a lue " << mot);
      // The label is skipped without being compared; only its place in the sequence counts.
      ent >> mot >> actif_en_explicite;
      ent >> mot;
      // The weighting is cleared before the keyword is tested, so a record without one also
      // removes a weighting held before the reading.
      delete nom_fct_ponder_Ft;
      nom_fct_ponder_Ft = nullptr;
      fct_nD_ponder_Ft = nullptr;
      if (mot == "ponderation_F_t")
      {
        std::string nom;
        ent >> nom;
        nom_fct_ponder_Ft = new std::string(nom);
      }
      ent >> mot >> niveau_affichage >> mot >> limitation_active >> mot >> coef_beta >> mot >> force_mini >> mot >>
          deplac_maxi;
      // A stream that has failed stays failed, so this single test covers the extractions since
      // the start of the case.
      KV_VERIF(!ent.fail(), "\n *** erreur en lecture de la stabilisation transversale (parametres)"
                                << "\n ElemMeca::StabMembBiel::Lecture_bas_inf(istream& ent,const int cas)\n");
      break;
    }
    case 2:
    {
      ent >> mot >> F_StabMembBiel >> mot >> E_StabMembBiel;
      // Forces and energies are indexed together, so the two tables must have the same length.
      KV_VERIF(!ent.fail() && F_StabMembBiel.Taille() == E_StabMembBiel.Taille(),
               "\n *** erreur en lecture des forces et energies de stabilisation transversale"
                   << "\n ElemMeca::StabMembBiel::Lecture_bas_inf(istream& ent,const int cas)\n");
      // The default of -1 skips this check. With nb_attendu = 4, a record holding 3 values stops
      // here.
      KV_VERIF(nb_attendu < 0 || F_StabMembBiel.Taille() == nb_attendu,
               "\n *** erreur en lecture de la stabilisation transversale: " << F_StabMembBiel.Taille()
                                                                             << " valeurs lues alors que l'element en a "
                                                                             << nb_attendu
                                                                             << "\n ElemMeca::StabMembBiel::Lecture_bas_inf(..\n");
      // the tables at t follow the size of the record; their values come from the commit
      if (F_StabMembBiel_t.Taille() != F_StabMembBiel.Taille())
      {
        // After a resize the tables at t hold zeros, so TdtversT must run before any TversTdt,
        // which would otherwise overwrite the forces and energies just read.
        F_StabMembBiel_t.Change_taille(F_StabMembBiel.Taille(), 0.);
        E_StabMembBiel_t.Change_taille(F_StabMembBiel.Taille(), 0.);
      }
      break;
    }
    default:
      KV_ARRET("\nErreur : valeur incorrecte du type de lecture !\n"
               << "ElemMeca::StabMembBiel::Lecture_bas_inf(istream& ent,const int cas)" << " cas= " << cas << "\n");
  }
}

// ---------------------------------------------------------------- the element's side

ElemMeca::StabMembBiel* ElemMeca::Copie_StabMembBiel(const StabMembBiel* s)
{
  return s != nullptr ? new StabMembBiel(*s) : nullptr;
}

// The deletion is done here, where StabMembBiel is fully defined, so that its destructor runs and
// frees the names.
void ElemMeca::Supprime_StabMembBiel(StabMembBiel* s) noexcept { delete s; }

// A null record stands for an element without stabilisation, which contributes no energy; the
// other helpers accept null in the same spirit.
double ElemMeca::EE_total_StabMembBiel(const StabMembBiel* s) { return s ? s->EE_total_StabMembBiel() : 0.; }

void ElemMeca::TdtversT_StabMembBiel(StabMembBiel* s)
{
  if (s != nullptr) s->TdtversT();
}

void ElemMeca::TversTdt_StabMembBiel(StabMembBiel* s)
{
  if (s != nullptr) s->TversTdt();
}

bool ElemMeca::Stab_Aa_calculer() const { return pt_StabMembBiel != nullptr && pt_StabMembBiel->Aa_calculer(); }

double ElemMeca::Force_StabMembBiel(int i) const
{
  // Indices start at 1 and anything outside the table gives 0 instead of an access: with three
  // entries, i = 0 and i = 4 both return 0.
  return (pt_StabMembBiel != nullptr && i >= 1 && i <= pt_StabMembBiel->Taille()) ? pt_StabMembBiel->FF_StabMembBiel(i)
                                                                                   : 0.;
}

double ElemMeca::Energie_StabMembBiel(int i) const
{
  return (pt_StabMembBiel != nullptr && i >= 1 && i <= pt_StabMembBiel->Taille()) ? pt_StabMembBiel->EE_StabMembBiel(i)
                                                                                   : 0.;
}

// The counter is read as the first component of a global quantity and truncated to int. A missing
// ParaGlob and a missing quantity are treated alike, as a stop with the caller's text.
int ElemMeca::Compteur_global_stab(int g, const char* texte) const
{
  const TypeQuelconque* q =
      (ParaGlob::param != nullptr) ? ParaGlob::param->GrandeurGlobal(static_cast<Enum_GrandeurGlobale>(g)) : nullptr;
  if (q == nullptr)
  {
    std::cout << "\n *** pb dans la stabilisation de membrane et/ou biel " << texte
              << "  on ne peut pas continuer  " << "\n ElemMeca::Mise_a_jour_A_calculer_force_stab()" << std::endl;
    // q is dereferenced just after this block, so control must not come back from this call.
    Sortie(1);
  }
  return static_cast<int>(q->Const_Grandeur_pointee()->GrandeurNumOrdre(1));
}

void ElemMeca::Mise_a_jour_A_calculer_force_stab()
{
  if (pt_StabMembBiel == nullptr) return;
  // the kind's work storage is shared: nothing of the previous element may be added
  Prepare_stockage_stab();
  StabMembBiel& s = *pt_StabMembBiel;
  s.Aa_calculer() = true;
  const Enum_StabMembraneBiel genre = s.Type_stabMembrane();
  // The test relies on the order of the enumeration: a kind placed after this last enumerator is
  // refused, while one inserted before it is accepted and falls into the default case below unless
  // it gets its own label.
  if (genre == STABMEMBRANE_BIEL_NON_DEFINIE || genre > STABMEMBRANE_BIEL_Gerschgorin_PREMIER_ITER_INCR_NORMALE_AU_NOEUD)
    KV_ARRET("\n *** erreur le type de stabilisation de membrane et/ou biel n'est pas definie "
             << " on ne peut pas continuer " << "\n ElemMeca::Mise_a_jour_A_calculer_force_stab()\n");
  const std::string nom = Nom_StabMembraneBiel(genre);
  // The iteration counter is needed by every accepted kind, so it is read before the switch. The
  // temporary string lives until the call ends, which keeps the c_str() pointer valid.
  const int iter = Compteur_global_stab(
      compteur_iteration_algo_global,
      (" le type de stabilisation est  " + nom +
       "et la variable globale COMPTEUR_ITERATION_ALGO_GLOBAL n'est pas disponible")
          .c_str());
  switch (genre)
  {
    case STABMEMBRANE_BIEL_PREMIER_ITER:
    case STABMEMBRANE_BIEL_Gerschgorin_PREMIER_ITER:
    case STABMEMBRANE_BIEL_PREMIER_ITER_NORMALE_AU_NOEUD:
    // These kinds recompute at the first iteration of each increment and then keep the intensity:
    // iter = 1 gives true, iter = 2 gives false.
    case STABMEMBRANE_BIEL_Gerschgorin_PREMIER_ITER_NORMALE_AU_NOEUD: s.Aa_calculer() = (iter <= 1); break;
    default:
    {
      // The increment counter is requested only for the remaining kinds, so the first-iteration
      // kinds work without it.
      const int incr = Compteur_global_stab(
          compteur_increment_charge_algo_global,
          " le type de stabilisation est  STABMEMBRANE_BIEL_PREMIER_ITER_INCR "
          "et la variable globale COMPTEUR_INCREMENT_CHARGE_ALGO_GLOBAL n'est pas disponible");
      // The intensity is kept only when both counters exceed 1. Increment 1 at iteration 5
      // recomputes, increment 3 at iteration 1 recomputes, and increment 3 at iteration 2 does
      // not.
      s.Aa_calculer() = !(iter > 1 && incr > 1);
    }
  }
}
