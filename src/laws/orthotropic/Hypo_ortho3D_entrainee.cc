// Data of the 3D orthotropic hypoelastic law: construction, reading of its block, printing,
// template, checks and restart record.

#include "laws/orthotropic/Hypo_ortho3D_entrainee.h"

#include <fstream>
#include <iterator>
#include <iostream>
#include <sstream>
#include <type_traits>

#include "containers/Tableau.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/orthotropic/LectureParametresOrtho.h"
#include "laws/orthotropic/MatricesOrtho.h"
#include "quantities/Grandeur_Tenseur.h"
#include "quantities/Tab_Grandeur_BaseH.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/TypeQuelconque.h"
#include "tensors/ordre2/Tenseur3HH.h"

// Nine material parameters, each a constant or an nD function, are read, checked, printed, saved
// and restored through the shared helper lecture_hypo. They sit in the parallel tables para and
// fct_para, and para_constants tells whether para alone describes the law; only then is the matrix
// inv_loi built at reading time. The restart reader consumes the record in the order the writer
// produced it, so the two change together. For output, ListeGrandeurs_particulieres reserves slots
// in shared tables and Grandeur_particuliere fills them from the point's record.
static_assert(Hypo_ortho3D_entrainee::non_defini == -ConstMath::trespetit, "marker of an unset parameter");
// The name table, the example values and the indices i... share one order; this pins its two ends
// for the moduli and Poisson coefficients.
static_assert(Hypo_ortho3D_entrainee::iE1 == 0 && Hypo_ortho3D_entrainee::inu23 == 5, "E1 E2 E3 nu12 nu13 nu23 first");

namespace {

// Indexed with the same p as para and fct_para, so inserting or moving a name shifts the parameter
// it labels.
const char* const noms_para_hypo[] = {"E1", "E2", "E3", "nu12", "nu13", "nu23", "G12", "G13", "G23"};

// The words of the block a record may still hold when the reader leaves it.
const char* const mots_hypo[] = {"type_transport_",    "type_derivee",       "permet_affichage_",
                                "seule_deviatorique", "seule_spherique",    "sortie_post_",
                                "nom_repere_associe_", "avec_parametres_de_reglage_", "fin_parametres_reglage_"};

// The word count comes from std::size, so a word added to mots_hypo is taken into account without
// another edit.
constexpr LectureParametresOrtho lecture_hypo("Hypo_ortho3D_entrainee", noms_para_hypo,
                                              Hypo_ortho3D_entrainee::nb_para, mots_hypo,
                                              static_cast<int>(std::size(mots_hypo)), "\n");

}  // namespace

// The index is zero-based and has to stay below nb_para, as it goes straight into the table.
const char* Hypo_ortho3D_entrainee::Nom_para(int p) { return noms_para_hypo[p]; }

// ------------------------------------------------------------------ construction

Hypo_ortho3D_entrainee::Hypo_ortho3D_entrainee() : Loi_comp_abstraite(HYPO_ORTHO3D, CAT_MECANIQUE, 3)
{
  // The marker is a tiny negative number rather than zero, so a parameter given as 0 remains
  // distinct from one that was not given. A null fct_para entry means that no function drives the
  // parameter.
  for (int p = 0; p < nb_para; ++p)
  {
    para[p] = non_defini;
    fct_para[p] = nullptr;
  }
  for (auto& l : inv_loi)
    for (double& x : l) x = 0.;
}

// The parameter tables go through Copie instead of a plain pointer copy, because the destructor of
// each object hands its own fct_para to Libere. The value true given to para_constants is
// provisional: the result of Copie replaces it.
Hypo_ortho3D_entrainee::Hypo_ortho3D_entrainee(const Hypo_ortho3D_entrainee& a)
    : Loi_comp_abstraite(a),
      para_constants(true),
      type_derivee(a.type_derivee),
      nom_repere_associe(a.nom_repere_associe),
      cas_calcul(a.cas_calcul),
      type_transport(a.type_transport),
      sortie_post(a.sortie_post)
{
  para_constants = LectureParametresOrtho::Copie(a.para, a.fct_para, para, fct_para, nb_para);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) inv_loi[i][j] = a.inv_loi[i][j];
}

Hypo_ortho3D_entrainee::~Hypo_ortho3D_entrainee() { LectureParametresOrtho::Libere(fct_para, nb_para); }

double Hypo_ortho3D_entrainee::HsurH0(SaveResul*) const { return ConstMath::tresgrand; }

double Hypo_ortho3D_entrainee::Module_young_equivalent(Enum_dure, const Deformation&, SaveResul*)
{
  KV_ARRET("\n *** attention, methode non implante: "
           << "\n Hypo_ortho3D_entrainee::Module_young_equivalent(...");
}

// Works from the constants in para, hence the stop when a parameter is a function. Each r is the
// strain along one axis under a unit uniform stress, and the result is the sum of the inverses
// over 9. For equal axes with E = 90000 and nu = 0.25, each inverse is 180000 and the result
// 60000, which is E / (3 (1 - 2 nu)).
double Hypo_ortho3D_entrainee::Module_compressibilite_equivalent(Enum_dure, const Deformation&, SaveResul*)
{
  if (!para_constants)
    KV_ARRET("\n *** attention, methode non implante: "
             << "\n Hypo_ortho3D_entrainee::Module_compressibilite_equivalent(...");
  const double* p = para;
  const double r1 = 1. / p[iE1] - p[inu12] / p[iE1] - p[inu13] / p[iE1];
  // The compliance is symmetric, so nu21 / E2 is replaced by nu12 / E1 and, in the next row, nu32
  // / E3 by nu23 / E2; three Poisson coefficients are enough.
  const double r2 = 1. / p[iE2] - p[inu12] / p[iE1] - p[inu23] / p[iE2];
  const double r3 = 1. / p[iE3] - p[inu13] / p[iE1] - p[inu23] / p[iE2];
  return (1. / r1 + 1. / r2 + 1. / r3) / 9.;
}

// ------------------------------------------------------------------ reading

void Hypo_ortho3D_entrainee::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D&,
                                                         LesFonctions_nD& lesFonctionsnD)
{
  const std::string appelant = "Hypo_ortho3D_entrainee::LectureDonneesParticulieres";
  const LectureParametresOrtho::Reglages reglages{type_transport, cas_calcul, sortie_post};
  // the settings proper to this law
  bool affichage_lu = false;  // in the settings: not again after them
  // Handles the words that belong to this law alone. Returning false tells the shared reader that
  // the word was not consumed here.
  const auto propre = [&](const std::string& mot) {
    if (mot == "type_derivee")
    {
      LectureParametresOrtho::Lit_entier(entreePrinc, mot, type_derivee);
      // A value outside the three choices does not stop the reading: a 2, for instance, gives the
      // message and falls back to -1.
      if (type_derivee != -1 && type_derivee != 0 && type_derivee != 1)
      {
        std::cout << "\n le type de derivee indique pour la loi Hypo_ortho3D_entrainee:  "
                  << type_derivee
                  << " n'est pas acceptable (uniquement -1 ou 0 ou 1), on utilise le type par defaut (-1 -> Jauman)"
                  << " qui correspond \u00e0 la derivee mixte de Lie deux fois covariantes, deux fois contravariantes";
        type_derivee = -1;
      }
    }
    else if (mot == "permet_affichage_")
    {
      Lecture_permet_affichage(entreePrinc, lesFonctionsnD);
      affichage_lu = true;
    }
    else
      return false;
    return true;
  };
  lecture_hypo.Lecture(entreePrinc, lesFonctionsnD, appelant, para, fct_para, para_constants, nom_repere_associe,
                       reglages, propre, Id_comport());
  Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, true, affichage_lu);
  // With constant parameters the matrix can be computed once, here. If Rigidite reports a failure,
  // the matrix is zeroed so that no partial result stays in it. With functions the values depend
  // on the state, and nothing is computed at this point.
  if (para_constants && !MatricesOrtho::Rigidite(para, inv_loi))
    for (auto& l : inv_loi)
      for (double& x : l) x = 0.;
}

// Passes the base class's result through the shared checks on the parameters, the calculation case
// and the frame name. When the outcome is 0 the data are printed, so that the user sees what was
// read.
int Hypo_ortho3D_entrainee::TestComplet()
{
  const int ret = lecture_hypo.Test_complet(Loi_comp_abstraite::TestComplet(), para, fct_para, cas_calcul,
                                             nom_repere_associe);
  if (ret == 0)
    Affiche();
  return ret;
}

// ------------------------------------------------------------------ printing

void Hypo_ortho3D_entrainee::Affiche() const
{
  std::cout << "\n loi de comportement orthotrope elastique 3D ";
  lecture_hypo.Affiche_para(para, fct_para);
  std::cout << "\n nom_repere_associe " << nom_repere_associe;
  LectureParametresOrtho::Affiche_cas(cas_calcul);
  std::cout << " type_transport: " << type_transport;
  if (type_derivee == 0)
    std::cout << ", et derivee de Lie deux fois covariantes (Rivlin) pour la contrainte" << std::endl;
  else if (type_derivee == 1)
    std::cout << ", et derivee de Lie deux fois contravariantes (Oldroyd) pour la contrainte" << std::endl;
  else if (type_derivee == -1)
    std::cout << ", et derivee de jauman pour la contrainte" << std::endl;
  Affiche_niveau_affichage();
  std::cout << " sortie_post: " << sortie_post << std::endl;
  Affiche_don_classe_abstraite();
}

// Writes a template of the block to the command file. The example values go into para itself, so
// the object loses the parameters it held. Without an open file the template is skipped, but the
// question is still asked and the common part still runs.
void Hypo_ortho3D_entrainee::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::cout << "\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  const std::string rep = lect_return_defaut(false, "o");
  const double exemple[nb_para] = {100000., 50000., 20000., 0.2, 0.3, 0.1, 20000., 10000., 2000.};
  for (int p = 0; p < nb_para; ++p) para[p] = exemple[p];
  std::ofstream* sortie = entreePrinc.Commande_pointInfo();
  if (sortie != nullptr)
  {
    std::ostream& sort = *sortie;
    // The stream belongs to the caller, so its precision is saved here and put back after the
    // template.
    const std::streamsize ancienne = sort.precision(6);
    sort << "\n# .......  loi de comportement hypo elastique orthotrope 3D ........"
         << "\n#    9 parametres materiau: 3 modules tangent de traction, 3 coef type Poisson"
         << "\n#  , 3 modules type cisaillement tangent "
         << "\n#  et un nom de repere associe  \n";
    for (int p = 0; p < nb_para; ++p)
    {
      // Continuation marks split the record into three lines, starting at E1, E3 and nu23.
      if (p == iE3 || p == inu23)
        sort << " \\ \n";
      sort << noms_para_hypo[p] << "= " << para[p] << " ";
    }
    sort << "\n nom_repere_associe_  repere1 " << std::endl;
    // The long explanations are printed for any answer other than the default one or its two
    // variants.
    if (rep != "o" && rep != "O" && rep != "0")
    {
      sort << "\n#  1) chaque parametre peut etre une fonction nD, soit une fonction deja definie: "
           << "\n#        E3= E3_fonction_nD: un_nom_de_fonction_existant "
           << "\n#     soit un type de fonction suivi sur les lignes suivantes de sa definition, par exemple: "
           << "\n#        E3= E3_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD  "
           << "\n#            un_argument= TEMP  fct= 20000+10*TEMP "
           << "\n#            fin_parametres_fonction_expression_litterale_ "
           << "\n#     apres une fonction, le parametre suivant commence un nouvel enregistrement "
           << "\n#  2) le repere est transporte de maniere contravariante par defaut; dans le bloc de reglage "
           << "\n#     (avec_parametres_de_reglage_ ... fin_parametres_reglage_) type_transport_ 0 ou 1 "
           << "\n#     choisit un transport contravariant ou covariant "
           << "\n#  3) type_derivee -1 (Jaumann, defaut), 0 (Lie deux fois covariante, Rivlin) "
           << "\n#     ou 1 (Lie deux fois contravariante, Oldroyd) "
           << "\n#  4) permet_affichage_ suivi d'un entier: niveau d'affichage propre a la loi "
           << "\n#  5) seule_deviatorique ou seule_spherique: seule cette partie de la contrainte est calculee "
           << "\n#  6) sortie_post_ non nul: pour l'increment courant uniquement, la contrainte, la deformation "
           << "\n#     et leurs increments dans le repere, et les parametres, sont stockes pour les sorties "
           << "\n# ex: sortie_post_ 1 " << std::endl;
    }
    sort.precision(ancienne);
  }
  Info_commande_don_LoisDeComp(entreePrinc);
}

// ------------------------------------------------------------------ restart

void Hypo_ortho3D_entrainee::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  // The law's own data are written for cas 1 alone; the base class part is written in every case
  // and receives cas to decide for itself.
  if (cas == 1)
  {
    const std::streamsize ancienne = sort.precision(ParaGlob::NbdigdoCA());
    // The first word is the keyword tested on restart. The title after it is six words long, and
    // the reader skips exactly six, so rewording it means changing that count too.
    sort << " ORTHOELAS3D "
         << "\n loi de comportement orthotrope elastique 3D ";
    lecture_hypo.Ecriture_para(sort, cas, para, fct_para);
    LectureParametresOrtho::Ecriture_repere(sort, nom_repere_associe, cas_calcul);
    sort << " type_transport: " << type_transport;
    sort << " type_derive_objective: " << type_derivee;
    Affiche_niveau_affichage(sort, cas);
    sort << " sortie_post: " << sortie_post << "\n";
    sort.precision(ancienne);
  }
  Ecriture_don_base_info(sort, cas);
}

void Hypo_ortho3D_entrainee::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                                   LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  if (cas == 1)
  {
    std::string mot;
    ent >> mot;
    // A different keyword means the record belongs to another law or the reading has lost its
    // place, and nothing after it could be interpreted.
    if (mot != "ORTHOELAS3D")
    {
      std::cout << "\n *** erreur en lecture du type de la loi de comportement, on attendait"
                << " la chaine de caracteres: ORTHOELAS3D et on a lu " << mot << " !!! on ne peut pas continuer "
                << "\n Hypo_ortho3D_entrainee::Lecture_base_info_loi(.. " << std::flush;
      Sortie(1);
    }
    for (int i = 0; i < 6; ++i) ent >> mot;  // the title
    lecture_hypo.Lecture_para(ent, cas, lesFonctionsnD, para, fct_para, para_constants);
    LectureParametresOrtho::Lecture_repere(ent, nom_repere_associe, cas_calcul);
    ent >> type_transport >> mot >> type_derivee;
    // Stricter than the reading of the block: an unknown transport or derivative type is rejected
    // here instead of being replaced by a default.
    KV_VERIF(!ent.fail() && (type_transport == 0 || type_transport == 1) &&
                 (type_derivee == -1 || type_derivee == 0 || type_derivee == 1),
             "\n *** erreur en lecture du type de transport ou de derivee de la loi "
                 << "\n Hypo_ortho3D_entrainee::Lecture_base_info_loi(.. ");
    Lecture_permet_affichage(ent, cas, lesFonctionsnD);
    // The label written before the value is read into mot and dropped.
    ent >> mot >> sortie_post;
    KV_VERIF(!ent.fail(), "\n *** erreur en lecture des reglages de la loi "
                              << "\n Hypo_ortho3D_entrainee::Lecture_base_info_loi(.. ");
    // The matrix follows from the parameters, so it is rebuilt after them with the same zeroing on
    // failure as when the block is read.
    if (para_constants && !MatricesOrtho::Rigidite(para, inv_loi))
      for (auto& l : inv_loi)
        for (double& x : l) x = 0.;
  }
  Lecture_don_base_info(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
}

// ------------------------------------------------------------------ output quantities

namespace {

// The five frame quantities kept with sortie_post, in their order.
const EnumTypeQuelconque grandeurs_locales_hypo[] = {EPS_TRANSPORTEE_ANISO, SIGMA_DANS_ANISO,
                                                     DELTA_EPS_TRANSPORTEE_ANISO, DELTA_SIGMA_DANS_ANISO};

// Grows the table of the entry e by one slot (a copy of its last one); false when the
// list has no such entry.
template <class Tab>
bool Agrandit_hypo(List_io<TypeQuelconque>& liTQ, EnumTypeQuelconque e)
{
  bool trouve = false;
  for (TypeQuelconque& q : liTQ)
    if (q.EnuTypeQuelconque() == TypeQuelconque_enum_etendu(e))
    {
      // The cast is on a reference, so an entry whose table has another type than Tab raises
      // std::bad_cast instead of being misread.
      auto& tab = dynamic_cast<Tab&>(*q.Grandeur_pointee());
      const int n = tab.Taille();
      tab.Change_taille(n + 1);
      // The new slot is filled from the previous last one for tables of base vectors alone, and
      // only if there was one; an empty table has nothing to copy.
      if constexpr (std::is_same<Tab, Tab_Grandeur_BaseH>::value)
        if (n > 0)
          tab(n + 1) = tab(n);
      trouve = true;
    }
  return trouve;
}

}  // namespace

// An entry already in the list, put there by another law for instance, gains one slot; otherwise a
// new entry with one slot is added. Two laws listing the same quantity thus share one table of two
// slots. Without sortie_post the frame is the only quantity offered.
void Hypo_ortho3D_entrainee::ListeGrandeurs_particulieres(bool, List_io<TypeQuelconque>& liTQ) const
{
  if (!Agrandit_hypo<Tab_Grandeur_BaseH>(liTQ, REPERE_D_ANISOTROPIE))
    liTQ.push_back(TypeQuelconque(REPERE_D_ANISOTROPIE, EPS11, Tab_Grandeur_BaseH(Grandeur_BaseH(3, 3), 1)));
  if (sortie_post == 0)
    return;
  for (EnumTypeQuelconque e : grandeurs_locales_hypo)
    if (!Agrandit_hypo<Tab_Grandeur_TenseurHH>(liTQ, e))
    {
      // Stresses and their increments are attached to SIG11, strains and their increments to
      // EPS11.
      const Enum_ddl ddl = (e == SIGMA_DANS_ANISO || e == DELTA_SIGMA_DANS_ANISO) ? SIG11 : EPS11;
      liTQ.push_back(TypeQuelconque(e, ddl, Tab_Grandeur_TenseurHH(Tenseur3HH(), 1)));
    }
  if (!Agrandit_hypo<Tab_Grandeur_Vecteur>(liTQ, PARA_ORTHO))
    liTQ.push_back(TypeQuelconque(PARA_ORTHO, EPS11, Tab_Grandeur_Vecteur(Vecteur(9), 1)));
}

// Fills one slot in each entry of liTQ that this law recognises. The lists liTQ and decal advance
// together, and each offset counts the slots already used: an offset of 0 writes slot 1 and
// becomes 1, so the next law writes slot 2.
void Hypo_ortho3D_entrainee::Grandeur_particuliere(bool, List_io<TypeQuelconque>& liTQ, SaveResul* s,
                                                   std::list<int>& decal) const
{
  auto& rec = dynamic_cast<SaveResulHypo_ortho3D_entrainee&>(*s);
  // written as zero when the point keeps no frame quantities
  const bool avec = sortie_post != 0 && rec.Avec_locaux();
  auto id = decal.begin();
  for (auto it = liTQ.begin(); it != liTQ.end() && id != decal.end(); ++it, ++id)
  {
    const TypeQuelconque_enum_etendu& enu = it->EnuTypeQuelconque();
    // Entries that carry a name of their own are passed over, and their offset does not move.
    if (!enu.Nom_vide())
      continue;
    // Stays null for the frame and the parameters, which are written directly in the switch; the
    // tensor cases only select their source and share the copy below.
    const PtrCopie<Tenseur3HH>* t = nullptr;
    switch (enu.EnumTQ())
    {
      case REPERE_D_ANISOTROPIE:
        // The frame is written whether or not the local quantities are kept, since it does not
        // depend on avec.
        dynamic_cast<Tab_Grandeur_BaseH&>(*it->Grandeur_pointee())(*id + 1) = rec.repere.Op_Htdt();
        break;
      case EPS_TRANSPORTEE_ANISO: t = &rec.eps_loc_HH; break;
      case SIGMA_DANS_ANISO: t = &rec.sig_loc_HH; break;
      case DELTA_EPS_TRANSPORTEE_ANISO: t = &rec.delta_eps_loc_HH; break;
      case DELTA_SIGMA_DANS_ANISO: t = &rec.delta_sig_loc_HH; break;
      case PARA_ORTHO:
      {
        Vecteur& v = dynamic_cast<Tab_Grandeur_Vecteur&>(*it->Grandeur_pointee()).Element(*id + 1).ConteneurVecteur();
        // The test on avec comes first, so para_loi is dereferenced only when the point really
        // keeps it.
        for (int i = 1; i <= v.Taille(); ++i) v(i) = avec ? (*rec.para_loi)(i) : 0.;
        break;
      }
      // This continue acts on the for loop, not on the switch, so an unrecognised quantity skips
      // the offset increment at the bottom.
      default: continue;
    }
    if (t != nullptr)
    {
      TenseurHH& T = dynamic_cast<Tab_Grandeur_TenseurHH&>(*it->Grandeur_pointee()).Element(*id + 1).RefConteneurTenseur();
      // The first star reaches the pointer holder and the second the tensor, which exists only
      // when avec is true.
      if (avec)
        T = **t;
      else
        T.Inita(0.);
    }
    ++(*id);
  }
}
