// Data of the Maheo hyperelastic law: construction, reading of its block, printing,
// template, completeness, moduli and restart record.

#include "laws/hyper_potentials/Maheo_hyper.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "containers/Tableau.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/EnumFonction_nD.h"
#include "frame/ConstMath.h"
#include "frame/GardePrecision.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/framework/VerifCoefLoi.h"
#include "laws/hyper_potentials/LectureHyperW.h"

namespace {

const char* const mah_lieu = "Maheo_hyper::LectureDonneesParticulieres";

const char* const mah_noms[Maheo_hyper::nb_coef] = {"Qsig_rev", "mu1_rev", "mu2_rev"};
const char* const mah_cles[Maheo_hyper::nb_coef] = {"Qsig_rev=", "mu1_rev=", "mu2_rev="};
const char* const mah_cles_temperature[Maheo_hyper::nb_coef] = {"Qsig_rev_thermo_dependant_",
                                                                 "mu1_rev_temperature_", "mu2_rev_temperature_"};
const char* const mah_cles_nD[Maheo_hyper::nb_coef] = {"Qsig_nD=", "mu1_nD=", "mu2_nD="};
// Restart labels.
const char* const mah_fonctions_temperature[Maheo_hyper::nb_coef] = {
    " fonction_Qsig_rev_temperature ", " fonction_mu1_rev_temperature ", " fonction_mu2_rev_temperature "};
const char* const mah_nD_present[Maheo_hyper::nb_coef] = {" Qsig_nD: ", " mu1_nD: ", " mu2_nD: "};
const char* const mah_nD_labels[Maheo_hyper::nb_coef] = {"Qsig_nD:", "mu1_nD:", "mu2_nD:"};
const char* const mah_nD_absent[Maheo_hyper::nb_coef] = {" non_Qsig_nD ", " non_mu1_nD ", " non_mu2_nD "};

// Every keyword of the block: one left unread when a record is left is an error.
const char* const mah_mots[] = {"Qsig_rev=", "mu1_rev=", "mu2_rev=", "Qsig_rev_thermo_dependant_",
                                "mu1_rev_temperature_", "mu2_rev_temperature_", "Qsig_nD=", "mu1_nD=", "mu2_nD=",
                                "avec_nD_", "fin_parametres_avec_nD_", "avec_regularisation_", "sortie_post_",
                                nullptr};

bool mah_mot_du_bloc(const std::string& mot)
{
  for (LectureHyperW::Mots m = mah_mots; *m != nullptr; ++m)
    if (mot == *m)
      return true;
  return false;
}

// Leaving the current record: a word of the block still unread on it is a reading error
// (sauf: the word that opened what follows, expected there).
void mah_verifie_reste(UtilLecture* entreePrinc, const char* sauf = nullptr)
{
  std::vector<std::string> reste;
  std::string mot;
  while (*entreePrinc->flot_donnee >> mot)
    if (sauf == nullptr || mot != sauf)
      reste.push_back(mot);
  for (const std::string& m : reste)
    if (mah_mot_du_bloc(m))
      LectureHyperW::Mot_non_lu(entreePrinc, "Maheo_hyper", m);
  // any other word (or number) is one too many after the data
  if (!reste.empty())
    VerifCoefLoi::Mot_de_trop(*entreePrinc, MAHEO_HYPER, reste.front(), "les coefficients");
}

// The same, then the next record.
void mah_ligne_suivante(UtilLecture* entreePrinc, const char* sauf = nullptr)
{
  mah_verifie_reste(entreePrinc, sauf);
  entreePrinc->NouvelleDonnee();
}


}  // namespace

const char* Maheo_hyper::Nom_coef(int c) { return mah_noms[c]; }

// ------------------------------------------------------------------ construction

Maheo_hyper::Maheo_hyper()
    : Hyper_W_gene_3D(MAHEO_HYPER, CAT_MECANIQUE, 3, false),
      coef_rev{-ConstMath::trespetit, -ConstMath::trespetit, -ConstMath::trespetit},
      fact_regularisation(ConstMath::pasmalpetit),
      liste_save(1, nullptr)
{
  nb_para_loi = 3;
}

Maheo_hyper::Maheo_hyper(const Maheo_hyper& a)
    : Hyper_W_gene_3D(a),
      coef_rev{a.coef_rev[0], a.coef_rev[1], a.coef_rev[2]},
      fact_regularisation(a.fact_regularisation),
      W_d(a.W_d),
      W_d_J1(a.W_d_J1),
      W_d_J1_2(a.W_d_J1_2),
      liste_save(1, nullptr)
{
  for (int c = 0; c < nb_coef; ++c)
  {
    coef_temperature[c] = a.coef_temperature[c];
    coef_nD[c] = a.coef_nD[c];
  }
}

Maheo_hyper::~Maheo_hyper() = default;

// ------------------------------------------------------------------ reading

void Maheo_hyper::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                              LesFonctions_nD& lesFonctionsnD)
{
  auto flot = [entreePrinc]() -> std::istream& { return *entreePrinc->flot_donnee; };
  // a block read again starts from the defaults of what it may omit
  for (int c = 0; c < nb_coef; ++c)
  {
    coef_temperature[c].Change(nullptr);
    coef_nD[c].Change(nullptr);
  }
  thermo_dependant = false;
  fact_regularisation = ConstMath::pasmalpetit;
  sortie_post = 0;

  // ---- the three coefficients, with no change of record between them
  for (int c = 0; c < nb_coef; ++c)
  {
    entreePrinc->Lecture_et_verif_mot_cle(mah_lieu, mah_cles[c]);
    if (LectureHyperW::Contient(entreePrinc, mah_cles_temperature[c]))
    {
      entreePrinc->Lecture_et_verif_mot_cle(mah_lieu, mah_cles_temperature[c]);
      coef_temperature[c].Change(Lecture_courbe(entreePrinc, lesCourbes1D));
      thermo_dependant = true;
    }
    else
    {
      flot() >> coef_rev[c];
      if (flot().fail())
      {
        std::cout << "\n erreur en lecture de la valeur qui suit le mot cle " << mah_cles[c];
        LectureHyperW::Erreur(entreePrinc, "**erreur en lecture**  " + std::string(mah_cles[c]));
      }
    }
  }
  // the potential divides by Qsig_rev
  if (!coef_temperature[c_Qsig] && !(coef_rev[c_Qsig] > 0.))
  {
    std::cout << "\n erreur en lecture du parametre Qsig_rev " << coef_rev[c_Qsig]
              << " ce potentiel n'est pas prevu pour fonctionner avec un Qsig_rev negatif ou nul ";
    LectureHyperW::Erreur(entreePrinc, "**erreur en lecture**  Qsig_rev=");
  }
  // the current record is the one the coefficients (or mu2_rev's curve) were read from
  bool sans_changement = true;
  if (!coef_temperature[c_mu2] && !LectureHyperW::Contient(entreePrinc, "avec_regularisation_") &&
      !LectureHyperW::Contient(entreePrinc, "avec_nD_") && !LectureHyperW::Contient(entreePrinc, "sortie_post_"))
  {
    mah_ligne_suivante(entreePrinc);
    sans_changement = false;
  }

  // ---- the functions nD, one per record, up to the record holding the closing word
  if (LectureHyperW::Contient(entreePrinc, "avec_nD_"))
  {
    mah_ligne_suivante(entreePrinc, "avec_nD_");
    const auto cible = [&](const std::string& mot) -> FonctionLoi& {
      int c = 0;
      while (c < nb_coef && mot != mah_cles_nD[c]) ++c;
      if (c == nb_coef)
      {
        std::cout << "\n erreur en lecture de la dependance a une fonction nD des coefficients, on aurait du lire "
                  << " le mot cle  Qsig_nD= ou mu1_nD= ou mu2_nD=  et on a lu: " << mot;
        LectureHyperW::Erreur(entreePrinc, "**erreur7 Maheo_hyper::LectureDonneesParticulieres (...**");
      }
      coef_nD[c].Change(nullptr);
      return coef_nD[c];
    };
    LectureHyperW::Lecture_lignes_nD(entreePrinc, lesFonctionsnD, "Maheo_hyper", mah_mots, cible, thermo_dependant);
    // the closing record: nothing of the block before or after the closing word
    mah_ligne_suivante(entreePrinc, "fin_parametres_avec_nD_");
    sans_changement = false;
  }

  // ---- regularisation and sortie_post_, on the current record
  if (LectureHyperW::Contient(entreePrinc, "avec_regularisation_"))
  {
    entreePrinc->Lecture_et_verif_mot_cle(mah_lieu, "avec_regularisation_");
    flot() >> fact_regularisation;
    if (flot().fail())
    {
      std::cout << "\n erreur en lecture de la valeur qui suit le mot cle avec_regularisation_";
      LectureHyperW::Erreur(entreePrinc, "**erreur en lecture**  avec_regularisation_");
    }
    sans_changement = true;
  }
  std::string cle_post("sortie_post_");
  if (entreePrinc->Lecture_un_parametre_int(0, mah_lieu, 0, 1, cle_post, sortie_post))
  {
    mah_ligne_suivante(entreePrinc);
    sans_changement = false;
  }
  if (sans_changement)
    mah_ligne_suivante(entreePrinc);

  // ---- the common tail, from the current record
  Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, false);
}

// ------------------------------------------------------------------ completeness, printing

int Maheo_hyper::TestComplet()
{
  int ret = LoiAbstraiteGeneral::TestComplet();
  for (int c = 0; c < nb_coef; ++c)
    if (!coef_temperature[c] && coef_rev[c] == -ConstMath::trespetit)
    {
      std::cout << " \n le coefficient " << mah_noms[c] << " de la loi Maheo_hyper n'est pas defini pour la loi "
                << Nom_comp(Id_comport()) << "\n";
      std::cout.flush();
      ret = 0;
    }
  if (ret == 0)
    Affiche();
  return ret;
}

void Maheo_hyper::Affiche() const
{
  std::cout << " \n loi de comportement hyper elastique 3D Maheo_hyper  \n";
  for (int c = 0; c < nb_coef; ++c)
  {
    if (coef_temperature[c])
      std::cout << " " << mah_noms[c] << " thermo dependant "
                << " courbe " << mah_noms[c] << "=f(T): " << coef_temperature[c]->NomCourbe() << " ";
    else
      std::cout << " " << mah_noms[c] << "= " << coef_rev[c] << " ";
  }
  const char* const noms_nD[nb_coef] = {" fonction nD Qsig_nD: ", " fonction nD mu1_nD: ", " fonction nD mu2_nD: "};
  for (int c = 0; c < nb_coef; ++c)
    if (coef_nD[c])
    {
      std::cout << noms_nD[c];
      if (coef_nD[c].Interne())
        coef_nD[c]->Affiche(0);
      else
        std::cout << coef_nD[c]->NomFonction();
    }
  Affiche_don_classe_abstraite();
}

void Maheo_hyper::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::cout << "\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  const std::string rep = lect_return_defaut(false, "o");
  std::ofstream* sortie = entreePrinc.Commande_pointInfo();
  if (sortie == nullptr)
    return;
  std::ostream& sort = *sortie;
  sort << "\n# ----------------------------------------------------------------------------------"
       << "\n# |... loi de comportement hyper elastique 3D Maheo_hyper                       .. |"
       << "\n# ----------------------------------------------------------------------------------"
       << "\n\n#           exemple de definition de loi"
       << "\n   Qsig_rev= 2 mu1_rev= 0.0167 mu2_rev= 0.45   "
       << "\n#   .. fin de la definition de la loi Maheo_hyper  \n";
  if (rep != "o" && rep != "O" && rep != "0")
  {
    sort << "\n#  chaque coefficient peut dependre de la temperature, via une courbe donnee par son nom "
         << "\n#  ou directement par sa definition, par exemple: "
         << "\n#   Qsig_rev= Qsig_rev_thermo_dependant_ courbe1 mu1_rev= 0.0167 mu2_rev= 0.45 "
         << "\n#   Qsig_rev= 2 mu1_rev= mu1_rev_temperature_ courbe2 mu2_rev= 0.45 "
         << "\n#   Qsig_rev= 2 mu1_rev= 0.0167 mu2_rev= mu2_rev_temperature_ courbe3 "
         << "\n#--------------------- dependance explicite a une fonction nD -----------------------------------"
         << "\n# Qsig_rev= 1 mu1_rev= 1 mu2_rev= 1  avec_nD_ "
         << "\n# Qsig_nD= fct_nD_1 "
         << "\n# mu1_nD= fct_nD_2 "
         << "\n# mu2_nD= fct_nD_3 "
         << "\n# fin_parametres_avec_nD_ "
         << "\n#  chaque fonction, une par ligne et chacune pouvant etre omise, multiplie le parametre "
         << "\n#  initial (ou dependant de la temperature); la loi peut alors ne plus etre hyperelastique "
         << "\n#----------------------------------- avec_regularisation_ -------------------------------"
         << "\n#  dans les derivees du potentiel, 1/a est remplace par 1/(a+fact_regularisation), "
         << "\n#  par defaut fact_regularisation = 1.e-12, que l'on peut changer: "
         << "\n#    avec_regularisation_  1.e-12 "
         << "\n#----------------------------------- sortie_post_ -------------------------------------"
         << "\n#    sortie_post_  1 ";
  }
  Info_commande_LoisDeComp_hyper3D(entreePrinc);
  Info_commande_don_LoisDeComp(entreePrinc);
}

// ------------------------------------------------------------------ record of a point, moduli

Loi_comp_abstraite::SaveResul* Maheo_hyper::New_et_Initialise()
{
  return Nouveau_SaveResul();
}

double Maheo_hyper::Module_young_equivalent(Enum_dure, const Deformation&, SaveResul*) { return 0.; }

double Maheo_hyper::Module_compressibilite_equivalent(Enum_dure, const Deformation&, SaveResul*) { return 0.; }


// ------------------------------------------------------------------ restart

void Maheo_hyper::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  if (cas == 1)
  {
    GardePrecision garde(sort, ParaGlob::NbdigdoCA());
    for (int c = 0; c < nb_coef; ++c)
    {
      sort << "  " << mah_cles[c] << " ";
      if (!coef_temperature[c])
        sort << 0 << " " << coef_rev[c] << " ";
      else
      {
        sort << 1 << mah_fonctions_temperature[c];
        LesCourbes1D::Ecriture_pour_base_info(sort, cas, coef_temperature[c].get());
      }
      if (coef_nD[c])
      {
        sort << mah_nD_present[c] << " ";
        LesFonctions_nD::Ecriture_pour_base_info(sort, cas, coef_nD[c].get());
      }
      else
        sort << mah_nD_absent[c];
    }
    sort << " sortie_post= " << sortie_post << " ";
  }
  Ecriture_don_base_info(sort, cas);
}

void Maheo_hyper::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                        LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  if (cas == 1)
  {
    std::string mot;
    thermo_dependant = false;
    for (int c = 0; c < nb_coef; ++c)
    {
      bool courbe = false;
      ent >> mot >> courbe;
      if (mot != mah_cles[c])
      {
        std::cout << " on devait lire " << mah_cles[c] << " avant le second parametre "
                  << " et on a lue: " << mot << " "
                  << "\n Maheo_hyper::Lecture_base_info_loi(..." << std::endl;
        Sortie(1);
      }
      if (courbe)
      {
        ent >> mot;
        coef_temperature[c].Change(lesCourbes1D.Lecture_pour_base_info(ent, cas, coef_temperature[c].Relache()));
        thermo_dependant = true;
      }
      else
      {
        ent >> coef_rev[c];
        coef_temperature[c].Change(nullptr);
      }
      ent >> mot;
      if (mot == mah_nD_labels[c])
      {
        coef_nD[c].Change(lesFonctionsnD.Lecture_pour_base_info(ent, cas, coef_nD[c].Relache()));
        if (LectureHyperW::Depend_temperature(*coef_nD[c].get()))
          thermo_dependant = true;
      }
    }
    // sortie_post, absent from records written without it
    const std::streampos avant = ent.tellg();
    ent >> mot;
    if (mot == "sortie_post=")
      ent >> sortie_post;
    else
    {
      ent.clear();
      ent.seekg(avant);
    }
    KV_VERIF(!ent.fail() && (sortie_post == 0 || sortie_post == 1),
             "\n *** erreur en lecture des parametres de la loi MAHEO_HYPER "
                 << "\n Maheo_hyper::Lecture_base_info_loi(..");
  }
  Lecture_don_base_info(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
}
