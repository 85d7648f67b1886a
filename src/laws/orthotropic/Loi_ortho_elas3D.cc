// Data of the 3D orthotropic elastic law: construction, reading of its block, printing,
// template, checks and restart record.

#include "laws/orthotropic/Loi_ortho_elas3D.h"

#include <fstream>
#include <iterator>
#include <iostream>
#include <sstream>

#include "containers/Tableau.h"
#include "enums/Ddl_enum_etendu.h"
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

// Holds the nine parameters of the law as two parallel arrays, para for values and fct_para for
// functions, and leaves their parsing, copying, printing and restart to shared helpers. Whether
// they come from the constructor, the block or a restart record, constant values lead to one call
// of MatricesOrtho::Rigidite that fills inv_loi, set to zeros if that call fails. With a function
// among the parameters, para_constants is false and the stiffness waits for each computation. The
// restart reader depends on the number and order of the words the writer emits, so the two must
// change together.
static_assert(Loi_ortho_elas3D::non_defini == -ConstMath::trespetit, "marker of an unset parameter");
// Arrays here are filled by position, so the enum order is part of the data format. Pinning E1 at
// 0 and nu23 at 5 also puts G12, G13, G23 at 6 to 8, which the computations rely on when they pass
// p_pt + iG12 as the three shear moduli.
static_assert(Loi_ortho_elas3D::iE1 == 0 && Loi_ortho_elas3D::inu23 == 5, "E1 E2 E3 nu12 nu13 nu23 first");

namespace {

// Same order as the enum Parametre: entry p names para[p].
const char* const noms_para_ortho[] = {"E1", "E2", "E3", "nu12", "nu13", "nu23", "G12", "G13", "G23"};

// The words of the block a record may still hold when the reader leaves it.
const char* const mots_ortho[] = {"type_transport_",   "permet_affichage_",
                                  "ratio_inf_module_compressibilite_", "seule_deviatorique",
                                  "seule_spherique",   "verification_convexite_",
                                  "sortie_post_",      "nom_repere_associe_",
                                  "avec_parametres_de_reglage_", "fin_parametres_reglage_"};

// One table serves reading, completeness check, printing and restart, so a parameter has the same
// name in all of them. std::size keeps the word count in step with the list above.
constexpr LectureParametresOrtho lecture_ortho("Loi_ortho_elas3D", noms_para_ortho, Loi_ortho_elas3D::nb_para,
                                               mots_ortho, static_cast<int>(std::size(mots_ortho)));

}  // namespace

// p must lie between 0 and nb_para - 1 and is not checked; for example 3 gives "nu12".
const char* Loi_ortho_elas3D::Nom_para(int p) { return noms_para_ortho[p]; }

// ------------------------------------------------------------------ construction

Loi_ortho_elas3D::Loi_ortho_elas3D() : Loi_comp_abstraite(ORTHOELA3D, CAT_MECANIQUE, 3)
{
  // Both arrays have no initializer of their own. The null pointers matter even if no block is
  // ever read, because the destructor hands fct_para to Libere.
  for (int p = 0; p < nb_para; ++p)
  {
    para[p] = non_defini;
    fct_para[p] = nullptr;
  }
  // Zeros until a block or a restart record with constant parameters fills it.
  for (auto& l : inv_loi)
    for (double& x : l) x = 0.;
}

// No function is involved, so para_constants keeps its default true and the stiffness can be built
// at once. Convexity is not tested on this path.
Loi_ortho_elas3D::Loi_ortho_elas3D(double E1, double E2, double E3, double nu12, double nu13, double nu23,
                                   double G12, double G13, double G23, const std::string& nom_repere)
    : Loi_comp_abstraite(ORTHOELA3D, CAT_THERMO_MECANIQUE, 3), nom_repere_associe(nom_repere)
{
  // Must follow the order of the enum, since the loop copies by index.
  const double v[nb_para] = {E1, E2, E3, nu12, nu13, nu23, G12, G13, G23};
  for (int p = 0; p < nb_para; ++p)
  {
    para[p] = v[p];
    fct_para[p] = nullptr;
  }
  // A false return does not stop construction; it leaves a zero stiffness instead of whatever the
  // failed call may have written.
  if (!MatricesOrtho::Rigidite(para, inv_loi))
    for (auto& l : inv_loi)
      for (double& x : l) x = 0.;
}

// Serves Nouvelle_loi_identique. The scratch members need no copy because Contrainte rewrites them
// before they are read.
Loi_ortho_elas3D::Loi_ortho_elas3D(const Loi_ortho_elas3D& a)
    : Loi_comp_abstraite(a),
      para_constants(true),
      nom_repere_associe(a.nom_repere_associe),
      cas_calcul(a.cas_calcul),
      ratio_inf_module_compressibilite(a.ratio_inf_module_compressibilite),
      verification_convexite(a.verification_convexite),
      type_transport(a.type_transport),
      sortie_post(a.sortie_post)
{
  // Replaces the provisional true of the initializer list by the real state of the copied
  // parameters. Inline functions are cloned because each law deletes its own; sharing one would
  // delete it twice.
  para_constants = LectureParametresOrtho::Copie(a.para, a.fct_para, para, fct_para, nb_para);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) inv_loi[i][j] = a.inv_loi[i][j];
}

// Frees just the inline functions, those named "_"; named ones are shared between laws and must
// outlive this object.
Loi_ortho_elas3D::~Loi_ortho_elas3D() { LectureParametresOrtho::Libere(fct_para, nb_para); }

double Loi_ortho_elas3D::HsurH0(SaveResul*) const { return ConstMath::tresgrand; }

double Loi_ortho_elas3D::Module_young_equivalent(Enum_dure, const Deformation&, SaveResul*)
{
  // The function has no return statement, so it relies on KV_ARRET not coming back.
  KV_ARRET("\n *** attention, methode non implante: "
           << "\n Loi_ortho_elas3D::Module_young_equivalent(...");
}

double Loi_ortho_elas3D::Module_compressibilite_equivalent(Enum_dure, const Deformation&, SaveResul*)
{
  KV_ARRET("\n *** attention, methode non implante: "
           << "\n Loi_ortho_elas3D::Module_compressibilite_equivalent(...");
}

// ------------------------------------------------------------------ reading

void Loi_ortho_elas3D::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D&,
                                                   LesFonctions_nD& lesFonctionsnD)
{
  const std::string appelant = "Loi_ortho_elas3D::LectureDonneesParticulieres";
  const LectureParametresOrtho::Reglages reglages{type_transport, cas_calcul, sortie_post};
  // the settings proper to this law
  bool affichage_lu = false;  // in the settings: not again after them
  // Receives the words of the settings block that belong to this law alone. The result says
  // whether the word was recognised and its value consumed; false leaves it to the caller.
  const auto propre = [&](const std::string& mot) {
    if (mot == "permet_affichage_")
    {
      Lecture_permet_affichage(entreePrinc, lesFonctionsnD);
      affichage_lu = true;
    }
    else if (mot == "ratio_inf_module_compressibilite_")
      LectureParametresOrtho::Lit_reel(entreePrinc, mot, ratio_inf_module_compressibilite);
    else if (mot == "verification_convexite_")
      LectureParametresOrtho::Lit_entier(entreePrinc, mot, verification_convexite);
    else
      return false;
    return true;
  };
  lecture_ortho.Lecture(entreePrinc, lesFonctionsnD, appelant, para, fct_para, para_constants, nom_repere_associe,
                        reglages, propre, Id_comport());
  // Read before the convexity check below, which takes its print level from Permet_affichage().
  Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, true, affichage_lu);
  // With a function among the parameters there is no fixed set of values to check or invert here;
  // Au_point_3D does it with the values at the point.
  if (para_constants)
  {
    // The result is not used: a set that fails the conditions can give warnings, but reading goes
    // on.
    if (verification_convexite)
      Verif_convexite();
    if (!MatricesOrtho::Rigidite(para, inv_loi))
      for (auto& l : inv_loi)
        for (double& x : l) x = 0.;
  }
}

bool Loi_ortho_elas3D::Verif_convexite() { return LectureParametresOrtho::Convexite(para, Permet_affichage() > 0); }

int Loi_ortho_elas3D::TestComplet()
{
  // The base's own verdict goes in as the first argument, so the result covers both parts.
  const int ret = lecture_ortho.Test_complet(Loi_comp_abstraite::TestComplet(), para, fct_para, cas_calcul,
                                             nom_repere_associe);
  // Shows the data as they were read, next to the reasons for the refusal.
  if (ret == 0)
    Affiche();
  return ret;
}

// ------------------------------------------------------------------ printing

void Loi_ortho_elas3D::Affiche() const
{
  std::cout << "\n loi de comportement orthotrope elastique 3D ";
  lecture_ortho.Affiche_para(para, fct_para);
  std::cout << "\n nom_repere_associe " << nom_repere_associe;
  std::cout << "\n ratio_inf_module_compressibilite_ " << ratio_inf_module_compressibilite << " ";
  LectureParametresOrtho::Affiche_cas(cas_calcul);
  std::cout << " type_transport: " << type_transport;
  Affiche_niveau_affichage();
  std::cout << " verification_convexite: " << verification_convexite << " sortie_post: " << sortie_post << "\n";
  Affiche_don_classe_abstraite();
}

void Loi_ortho_elas3D::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::cout << "\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  const std::string rep = lect_return_defaut(false, "o");
  const double exemple[nb_para] = {100000., 50000., 20000., 0.2, 0.3, 0.1, 20000., 10000., 2000.};
  // Overwrites the parameters of this object while fct_para, para_constants and inv_loi stay as
  // they were, so this must not be called on a law used for computing.
  for (int p = 0; p < nb_para; ++p) para[p] = exemple[p];
  std::ofstream* sortie = entreePrinc.Commande_pointInfo();
  if (sortie != nullptr)
  {
    std::ostream& sort = *sortie;
    // The stream belongs to entreePrinc and is used by others, so its precision is put back at the
    // end.
    const std::streamsize ancienne = sort.precision(6);
    sort << "\n# .......  loi de comportement orthotrope elastique 3D ........"
         << "\n#    9 parametres materiau: 3 modules, 3 coef de Poisson, 3 modules de cisaillement  "
         << "\n#  et un nom de repere associe  "
         << "\n ";
    for (int p = 0; p < nb_para; ++p) sort << noms_para_ortho[p] << "= " << para[p] << " ";
    sort << "\n nom_repere_associe_  repere1 " << std::endl;
    // The letter o in either case and the digit 0 all select the short form; any other answer adds
    // the full explanations.
    if (rep != "o" && rep != "O" && rep != "0")
    {
      // These words must agree with mots_ortho and with the tests in LectureDonneesParticulieres,
      // and the default 1/100 with the initializer of the member.
      sort << "\n#  1) chaque parametre peut etre remplace par une fonction nD, qui termine alors sa ligne: "
           << "\n#     E3= E3_fonction_nD: un_nom_de_fonction_existant "
           << "\n#     ou E3= E3_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD suivi de sa definition "
           << "\n#  2) sur la ligne de nom_repere_associe_ le mot cle avec_parametres_de_reglage_ ouvre un bloc "
           << "\n#     de reglages termine par fin_parametres_reglage_ "
           << "\n#  3) type_transport_ 0 (contravariant, defaut) ou 1 (covariant) "
           << "\n#  4) permet_affichage_ niveau : niveau d'affichage propre a la loi "
           << "\n#  5) seule_deviatorique ou seule_spherique : seule cette partie de la contrainte est calculee "
           << "\n#  6) verification_convexite_ 0 ou 1 : verification de la convexite du potentiel "
           << "\n#  7) ratio_inf_module_compressibilite_ r (defaut 1/100) : borne inferieure du module de "
           << "\n#     compressibilite estime, rapporte a celui de la loi ; sortie_post_ 1 : les grandeurs "
           << "\n#     intermediaires (deformation et contrainte dans le repere, parametres) sont stockees "
           << std::endl;
    }
    sort.precision(ancienne);
  }
  Info_commande_don_LoisDeComp(entreePrinc);
}

// ------------------------------------------------------------------ restart

void Loi_ortho_elas3D::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  // Other values of cas write the base's part alone.
  if (cas == 1)
  {
    // Reals are written with the digits set for restart, since the default precision would lose
    // part of their value.
    const std::streamsize ancienne = sort.precision(ParaGlob::NbdigdoCA());
    // The header word differs from the block keyword ORTHOELA3D, and the title must stay at six
    // words, as the reader skips it by count.
    sort << " ORTHOELAS3D "
         << "\n loi de comportement orthotrope elastique 3D ";
    lecture_ortho.Ecriture_para(sort, cas, para, fct_para);
    LectureParametresOrtho::Ecriture_repere(sort, nom_repere_associe, cas_calcul);
    sort << "\n ratio_inf_module_compressibilite_ " << ratio_inf_module_compressibilite;
    sort << " type_transport: " << type_transport;
    Affiche_niveau_affichage(sort, cas);
    sort << " verification_convexite: " << verification_convexite << " sortie_post: " << sortie_post << "\n";
    sort.precision(ancienne);
  }
  Ecriture_don_base_info(sort, cas);
}

void Loi_ortho_elas3D::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                             LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  if (cas == 1)
  {
    std::string mot;
    ent >> mot;
    // A wrong first word means the stream is not at a record of this law, and all later reads
    // would be shifted.
    KV_VERIF(mot == "ORTHOELAS3D", "\n *** erreur en lecture du type de la loi de comportement, on attendait"
                                       << " la chaine de caracteres: ORTHOELAS3D et on a lu " << mot
                                       << " !!! on ne peut pas continuer "
                                       << "\n Loi_ortho_elas3D::Lecture_base_info_loi(.. ");
    // Six words: loi, de, comportement, orthotrope, elastique, 3D.
    for (int i = 0; i < 6; ++i) ent >> mot;  // the title
    lecture_ortho.Lecture_para(ent, cas, lesFonctionsnD, para, fct_para, para_constants);
    LectureParametresOrtho::Lecture_repere(ent, nom_repere_associe, cas_calcul);
    ent >> ratio_inf_module_compressibilite >> mot >> type_transport;
    Lecture_permet_affichage(ent, cas, lesFonctionsnD);
    // mot swallows the labels "verification_convexite:" and "sortie_post:"; each label must
    // therefore stay a single word without spaces.
    ent >> mot >> verification_convexite >> mot >> sortie_post;
    // The fail state of a stream persists, so this one test also catches an extraction that failed
    // earlier.
    KV_VERIF(!ent.fail(), "\n *** erreur en lecture des reglages de la loi "
                              << "\n Loi_ortho_elas3D::Lecture_base_info_loi(.. ");
    // inv_loi is not in the record and is rebuilt from the values just read. The test on
    // para_constants comes first so that Rigidite is not called on parameters given by functions.
    if (para_constants && !MatricesOrtho::Rigidite(para, inv_loi))
      for (auto& l : inv_loi)
        for (double& x : l) x = 0.;
  }
  Lecture_don_base_info(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
}
