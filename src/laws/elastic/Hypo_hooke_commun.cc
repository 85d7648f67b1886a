/*
 * Base code for hypoelastic laws driven by two coefficients, Kc and mu, each given as a constant,
 * a curve of temperature or an nD function, with an optional factor depending on the strain
 * invariant eps:eps. Kc can also come from a thermophysical law. A block is read from the data
 * file or from a restart stream, and Txt() supplies the keywords and messages proper to each
 * concrete law. At a point, CalculGrandeurTravail and Mise_a_jour_Kc_mu set the base coefficients,
 * then Modules_locaux applies the strain factors and stores the result in the point's record.
 * Transport carries the stress and cumulated strain at t into the new metric, and leaves in the
 * work members the stresses that Variation_transport needs.
 */
#include "laws/elastic/Hypo_hooke_commun.h"

#include <cmath>
#include <iostream>
#include <memory>
#include <sstream>

#include "Resolin/Mat_pleine.h"
#include "enums/Ddl_enum_etendu.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/VariablesTemps.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/framework/VerifCoefLoi.h"
#include "laws/thermal/ThermoDonnee.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurBH.h"
#include "tensors/ordre2/TenseurHH.h"

// TestComplet_Kc_mu recognises an unset coefficient by exact equality with these markers, so they
// must stay values that no real coefficient can take. Kc and mu have different markers.
static_assert(Hypo_hooke_commun::Kc_non_defini == -ConstMath::tresgrand, "marker of an unset Kc");
static_assert(Hypo_hooke_commun::mu_non_defini == -ConstMath::trespetit, "marker of an unset mu");

namespace {

// An inline curve or function (named "_") belongs to the law.
bool InterneHypo(const Courbe1D* c) { return c != nullptr && c->NomCourbe() == "_"; }
// The test is on the name alone, so a function stored in a shared list must not be called "_": the
// law would then clone it and delete it as its own. A null pointer counts as not owned.
bool InterneHypo(const Fonction_nD* f) { return f != nullptr && f->NomFonction() == "_"; }

// Deletes only an inline curve; a named one is merely let go, since other laws may point to it.
// The pointer is passed by reference and ends null in both cases, so a second call does nothing.
void LibereHypo(Courbe1D*& c)
{
  if (InterneHypo(c))
    delete c;
  c = nullptr;
}
void LibereHypo(Fonction_nD*& f)
{
  if (InterneHypo(f))
    delete f;
  f = nullptr;
}

// Each law deletes its inline curves in its destructor, so a copied law needs its own instance or
// the same object would be deleted twice. A named curve is shared as it is, and null stays null.
Courbe1D* CloneHypo(Courbe1D* c) { return InterneHypo(c) ? Courbe1D::New_Courbe1D(*c) : c; }
Fonction_nD* CloneHypo(Fonction_nD* f) { return InterneHypo(f) ? Fonction_nD::New_Fonction_nD(*f) : f; }

// Only an argument with an empty name and the TEMP enum counts as the temperature. Valeur_nD
// applies the same test before it supplies the value, so the two must stay in step.
bool Depend_temperature_hypo(const Fonction_nD& f)
{
  const Tableau<Ddl_enum_etendu>& args = f.Tab_enu_etendu();
  for (int i = 1; i <= args.Taille(); ++i)
    if (args(i).Nom_vide() && args(i).Enum() == TEMP)
      return true;
  return false;
}

// Message, buffer tag, reading error.
[[noreturn]] void Erreur(UtilLecture* entreePrinc, const std::string& message, const std::string& tag)
{
  std::cout << message;
  entreePrinc->MessageBuffer(tag);
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

}  // namespace

// ------------------------------------------------------------------ per-point record

void Hypo_hooke_commun::SaveResul_hypo::ChBase_des_grandeurs(const Mat_pleine& beta, const Mat_pleine&)
{
  // Both the current strain and the one at t change basis together, because the next Transport
  // starts from the value at t. Kc and mu in the record are scalars and need no change. The second
  // matrix is not used, as the strain is held in covariant components.
  Eps_cumulBB().ChBase(beta);
  Eps_cumulBB_t().ChBase(beta);
}

// ------------------------------------------------------------------ construction

Hypo_hooke_commun::Hypo_hooke_commun(Enum_comp id, int dimension)
    : Loi_comp_abstraite(id, CAT_THERMO_MECANIQUE, dimension)
{
}

// Constants, flags and the derivative type are copied by value, while the curves and functions go
// through CloneHypo. A new curve or function member must be added here, in the destructor and in
// both Lecture_Kc_mu methods.
Hypo_hooke_commun::Hypo_hooke_commun(const Hypo_hooke_commun& a)
    : Loi_comp_abstraite(a),
      mu(a.mu),
      mu_temperature(CloneHypo(a.mu_temperature)),
      mu_IIeps(CloneHypo(a.mu_IIeps)),
      mu_nD(CloneHypo(a.mu_nD)),
      Kc(a.Kc),
      Kc_temperature(CloneHypo(a.Kc_temperature)),
      Kc_IIeps(CloneHypo(a.Kc_IIeps)),
      Kc_nD(CloneHypo(a.Kc_nD)),
      compress_thermophysique(a.compress_thermophysique),
      type_derivee(a.type_derivee)
{
}

// Named curves and functions survive the law, as LibereHypo deletes only the inline ones.
Hypo_hooke_commun::~Hypo_hooke_commun()
{
  LibereHypo(mu_temperature);
  LibereHypo(mu_IIeps);
  LibereHypo(mu_nD);
  LibereHypo(Kc_temperature);
  LibereHypo(Kc_IIeps);
  LibereHypo(Kc_nD);
}

// ------------------------------------------------------------------ reading

Fonction_nD* Hypo_hooke_commun::Lecture_fonction(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD,
                                                 const char* cle, const char* quoi)
{
  const std::string appelant = std::string(Txt().classe) + "::LectureDonneesParticulieres";
  std::string nom;
  entreePrinc->Lecture_mot_cle_et_string(appelant, cle, nom);
  Fonction_nD* f = nullptr;
  lesFonctionsnD.Verif_nom_ou_type(nom, *entreePrinc, "** lecture d'une fonction nD d'une loi de comportement **");
  if (lesFonctionsnD.Existe(nom))
  {
    f = lesFonctionsnD.Trouve(nom);
  }
  else
  {
    Fonction_nD::Fin_entete(*entreePrinc, "_", Id_Nom_Fonction_nD(nom));
    // The unique_ptr keeps ownership while the function reads its own data and is checked, so an
    // exception on the way frees it. Ownership passes to the raw pointer only at release().
    std::unique_ptr<Fonction_nD> nouvelle(Fonction_nD::New_Fonction_nD("_", Id_Nom_Fonction_nD(nom)));
    nouvelle->LectDonnParticulieres_Fonction_nD("_", entreePrinc);
    // The link to the other functions is made before the component count is asked for.
    lesFonctionsnD.Lien_fonction(nouvelle.get());
    // The law needs one number per evaluation, so an inline function with, say, 3 components is
    // refused here. Valeur_nD checks the size of the result again at each evaluation, whatever the
    // origin of the function.
    if (nouvelle->NbComposante() != 1)
    {
      std::cout << "\n erreur en lecture de " << quoi << ", la fonction " << nom
                << " est une fonction vectorielle a   " << nouvelle->NbComposante()
                << " composante alors qu'elle devrait etre scalaire ! "
                << " elle n'est donc pas utilisable !! ";
      entreePrinc->MessageBuffer(std::string("\n**erreur03** \n") + appelant + "(...");
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    f = nouvelle.release();
  }
  // The flag is only ever raised here, never lowered, because the other coefficient may already
  // have made the law temperature dependent.
  if (Depend_temperature_hypo(*f))
    thermo_dependant = true;
  return f;
}

// The closing keyword may stand on the same record as the last coefficient. Moving on in that case
// would skip it, and Lecture_fin would then fail.
void Hypo_hooke_commun::Passe_sauf_fin(UtilLecture* entreePrinc) const
{
  if (!Contient(entreePrinc, Txt().fin))
    entreePrinc->NouvelleDonnee();
}

// Brings the reader to the record with the closing keyword, moving at most one record ahead. If
// that new record holds the keyword but starts with another word, the first word is reported as
// one too many.
void Hypo_hooke_commun::Passe_au_record_de_fin(UtilLecture* entreePrinc) const
{
  if (Contient(entreePrinc, Txt().fin))
    return;
  entreePrinc->NouvelleDonnee();
  std::istringstream l(entreePrinc->ligne_filtree);
  std::string premier;
  l >> premier;
  if (Contient(entreePrinc, Txt().fin) && premier != Txt().fin)
    VerifCoefLoi::Mot_de_trop(*entreePrinc, Id_comport(), premier, "les coefficients");
}

void Hypo_hooke_commun::Fin_apres_courbe(UtilLecture* entreePrinc, const std::string& cle) const
{
  // the reading goes on at the next record: a word left here would be lost
  if (!Contient(entreePrinc, Txt().fin))
    VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, "la courbe de " + cle);
}

// Reads the block in a fixed order: Kc, its optional strain factor, mu, its optional strain
// factor, then the derivative type. Constants stay on the current record, whereas a curve or
// function moves the reader on, so the next keyword is looked for on whatever record is current at
// that moment.
void Hypo_hooke_commun::Lecture_Kc_mu(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                      LesFonctions_nD& lesFonctionsnD)
{
  const Textes& t = Txt();
  auto tag = [&t](int n) { return std::string("**erreur") + std::to_string(n) + " " + t.classe +
                                   "::LectureDonneesParticulieres (...**"; };
  // the reader makes a new stream at each record
  auto flot = [entreePrinc]() -> std::istream& { return *entreePrinc->flot_donnee; };
  // a block read again replaces what a first reading left
  LibereHypo(mu_temperature);
  LibereHypo(mu_IIeps);
  LibereHypo(mu_nD);
  LibereHypo(Kc_temperature);
  LibereHypo(Kc_IIeps);
  LibereHypo(Kc_nD);
  compress_thermophysique = false;

  // The starting position is kept to find out at the end whether the reader has moved. The file
  // name is compared as well, since two files can have the same line number.
  const int ligne_donnees = entreePrinc->Numero_ligne_courante();
  const std::string fichier_donnees = entreePrinc->Nom_fichier_courant();
  std::string mot;
  // Keywords are read as whole words, so a blank must follow the equals sign: "Kc= 1000" is
  // accepted, while "Kc=1000" comes in as a single word and is refused.
  flot() >> mot;
  if (mot != "Kc=")
    Erreur(entreePrinc, t.msg_Kc_attendu, tag(1));
  // A compressibility supplied from outside already fixes Kc, so a second source on the same
  // record is refused rather than silently ignored.
  if (Contient(entreePrinc, "Kc_avec_compressibilite_externe") &&
      (Contient(entreePrinc, "Kc_thermo_dependant_") || Contient(entreePrinc, "Kc_fonction_nD:")))
    Erreur(entreePrinc, t.msg_externe, tag(1));
  // source of Kc, the first form found wins
  if (Contient(entreePrinc, "Kc_thermo_dependant_"))
  {
    thermo_dependant = true;
    flot() >> mot;
    if (mot != "Kc_thermo_dependant_")
      Erreur(entreePrinc, t.msg_Kc_thermo, tag(2));
    Kc_temperature = Lecture_courbe(entreePrinc, lesCourbes1D);
    VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, "la courbe de Kc_thermo_dependant_");
    // After a temperature curve the reader moves on without looking for the closing keyword,
    // because mu must still follow.
    entreePrinc->NouvelleDonnee();
  }
  else if (Contient(entreePrinc, "Kc_avec_compressibilite_externe"))
  {
    // Only the keyword is taken off the stream, with no move to another record, so mu is expected
    // further along the same one. The value of Kc comes later, at each point, from
    // CalculGrandeurTravail.
    flot() >> mot;
    compress_thermophysique = true;
  }
  else if (Contient(entreePrinc, "Kc_fonction_nD:"))
  {
    Kc_nD = Lecture_fonction(entreePrinc, lesFonctionsnD, "Kc_fonction_nD:", "Kc");
    entreePrinc->NouvelleDonnee();
  }
  else
  {
    flot() >> Kc;
    if (flot().fail())
      Erreur(entreePrinc, t.msg_Kc_attendu, tag(1));
    VerifCoefLoi::Verifie(*entreePrinc, Id_comport(), "Kc=", Kc, VerifCoefLoi::STRICTEMENT_POSITIF);
  }
  if (Contient(entreePrinc, "Kc_IIeps_"))
  {
    // With an external compressibility the strain factor on Kc is refused; the restart format
    // relies on this, as it writes no such curve in that case.
    if (compress_thermophysique)
      Erreur(entreePrinc,
             "\n erreur on ne peut pas avoir Kc_avec_compressibilite_externe "
             " et Kc dependant du deuxieme invariant d'epsilon, ",
             tag(5));
    flot() >> mot;
    if (mot != "Kc_IIeps_")
      Erreur(entreePrinc,
             "\n erreur en lecture de la dependance de Kc au deuxieme invariant d'epsilon, "
             " on aurait du lire le mot cle Kc_IIeps_"
             " suivi du nom d'une courbe de charge ou de la courbe elle meme ",
             tag(6));
    Kc_IIeps = Lecture_courbe(entreePrinc, lesCourbes1D);
    Fin_apres_courbe(entreePrinc, "Kc_IIeps_");
    Passe_sauf_fin(entreePrinc);
  }

  // the second parameter
  const std::string cle_mu = std::string(t.cle_mu) + "=";
  const std::string cle_thermo = std::string(t.cle_mu) + "_thermo_dependant_";
  const std::string cle_fct = std::string(t.cle_mu) + "_fonction_nD:";
  const std::string cle_IIeps = std::string(t.cle_mu) + "_IIeps_";
  flot() >> mot;
  if (flot().fail() || mot != cle_mu)
    Erreur(entreePrinc, t.msg_mu_attendu, tag(3));
  if (Contient(entreePrinc, cle_thermo.c_str()))
  {
    thermo_dependant = true;
    flot() >> mot;
    if (mot != cle_thermo)
      Erreur(entreePrinc, t.msg_mu_thermo, tag(3));
    mu_temperature = Lecture_courbe(entreePrinc, lesCourbes1D);
    Fin_apres_courbe(entreePrinc, cle_thermo);
    Passe_sauf_fin(entreePrinc);
  }
  else if (Contient(entreePrinc, cle_fct.c_str()))
  {
    mu_nD = Lecture_fonction(entreePrinc, lesFonctionsnD, cle_fct.c_str(), "f ");
    // The law's text table decides whether the reader moves on in every case after this function
    // or stops when the closing keyword is on the current record.
    if (t.passe_apres_fct_mu)
      entreePrinc->NouvelleDonnee();
    else
      Passe_sauf_fin(entreePrinc);
  }
  else
  {
    flot() >> mu;
    if (flot().fail())
      Erreur(entreePrinc, t.msg_mu_attendu, tag(3));
    VerifCoefLoi::Verifie(*entreePrinc, Id_comport(), cle_mu, mu, VerifCoefLoi::STRICTEMENT_POSITIF);
  }
  if (Contient(entreePrinc, cle_IIeps.c_str()))
  {
    flot() >> mot;
    if (mot != cle_IIeps)
      Erreur(entreePrinc, t.msg_mu_IIeps, tag(4));
    mu_IIeps = Lecture_courbe(entreePrinc, lesCourbes1D);
    Fin_apres_courbe(entreePrinc, cle_IIeps);
    Passe_sauf_fin(entreePrinc);
  }

  // Without the keyword the Jaumann form, -1, applies. It is set again at each reading, so a value
  // from an earlier block does not linger.
  type_derivee = -1;
  if (Contient(entreePrinc, "type_derivee"))
  {
    int v = -1;
    flot() >> mot >> v;
    if (flot().fail() || mot != "type_derivee")
      Erreur(entreePrinc,
             std::string("\n erreur en lecture du type de derivee, on attendait le mot cle type_derivee suivi d'un "
                         "entier et on a lu ") + mot,
             tag(7));
    // An integer outside -1, 0 and 1 does not stop the reading: 2, for example, gives a message
    // and is replaced by -1. Only a missing or unreadable integer raises an error.
    if (v < -1 || v > 1)
    {
      std::cout << "\n le type de derivee indique pour la loi de " << t.classe << ":  " << v
                << " n'est pas acceptable (uniquement -1 ou 0 ou 1), on utilise le type par defaut (-1)"
                << t.fin_msg_derivee;
      v = -1;
    }
    type_derivee = v;
  }
  // the data record read out: it holds at most the partition words and the closing keyword
  if (entreePrinc->Numero_ligne_courante() == ligne_donnees && entreePrinc->Nom_fichier_courant() == fichier_donnees)
    while (flot() >> mot)
    {
      // These words are not handled here and are passed over; the loop exists to catch stray
      // words, which would otherwise go unnoticed when everything fits on one record.
      if (mot == "seule_spherique" || mot == "seule_deviatorique" || mot == t.fin)
        continue;
      // the one read above is gone from the record
      if (mot == "type_derivee")
        VerifCoefLoi::Deja_lu(*entreePrinc, Id_comport(), mot);
      // the bar's restriction is passed over on this record, with its warning
      if (mot == "restriction_traction_compression_" && Nom_comport() == "HYPO_ELAS1D")
      {
        flot() >> mot;
        continue;
      }
      VerifCoefLoi::Mot_de_trop(*entreePrinc, Id_comport(), mot, "les coefficients");
    }
}

// Checks that the closing keyword is on the current record, then reads the strain type and comment
// level that may follow it. The coefficients must have been read before, with the reader left on
// that record.
void Hypo_hooke_commun::Lecture_fin(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD)
{
  // without its end record the block would swallow the record that follows it
  if (!Contient(entreePrinc, Txt().fin))
    Erreur(entreePrinc,
           std::string("\n erreur en lecture de la loi ") + Nom_comport() + ", on attendait le mot cle " +
               Txt().fin + " qui termine les donnees de la loi ",
           std::string("**erreur fin ") + Txt().classe + "::LectureDonneesParticulieres (...**");
  VerifCoefLoi::Apres_le_mot_cle(*entreePrinc, Id_comport(), Txt().fin);
  Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, true);
}

// ------------------------------------------------------------------ printing

void Hypo_hooke_commun::Affiche_Kc_mu(const char* thermo_Kc, const char* thermo_mu, const char* const_mu) const
{
  const Textes& t = Txt();
  if (Kc_temperature != nullptr)
    std::cout << thermo_Kc << " courbe Kc=f(T): " << Kc_temperature->NomCourbe() << " ";
  else if (compress_thermophysique)
    std::cout << " compressibilite calculee avec une loi thermophysique ";
  else if (Kc_nD != nullptr)
  {
    std::cout << "\n compressibilite calculee avec une fonction nD:  "
              << "Kc_fonction_nD:"
              << " ";
    // An inline function has no telling name, so its content is printed; a named one is identified
    // by its name.
    if (InterneHypo(Kc_nD))
      Kc_nD->Affiche(0);
    else
      std::cout << Kc_nD->NomFonction();
  }
  else
    std::cout << " coef  Kc= " << Kc;
  if (Kc_IIeps != nullptr)
    std::cout << " compressibilite dependant multiplicativement du deuxieme invariant d'epsilon  "
              << " courbe Kc_final=Kc*f(eps:eps): " << Kc_IIeps->NomCourbe() << " ";
  if (mu_temperature != nullptr)
    std::cout << thermo_mu << " courbe " << t.cle_mu << "=f(T): " << mu_temperature->NomCourbe() << " ";
  else if (mu_nD != nullptr)
  {
    std::cout << "\n fonction f calculee avec une fonction nD:  "
              << "f_fonction_nD:"
              << " ";
    if (InterneHypo(mu_nD))
      mu_nD->Affiche(0);
    else
      std::cout << mu_nD->NomFonction();
  }
  else
    std::cout << const_mu << mu;
  if (mu_IIeps != nullptr)
    std::cout << " cisaillement dependant multiplicativement du deuxieme invariant d'epsilon  "
              << " courbe " << t.cle_mu << "_final=" << t.cle_mu << "*f(eps:eps): " << mu_IIeps->NomCourbe() << " ";
}

void Hypo_hooke_commun::Affiche_derivee(const char* covariante, const char* contravariante,
                                        const char* jaumann) const
{
  // Each law passes its own three wordings; a value outside the three known types prints nothing.
  switch (type_derivee)
  {
    case 0: std::cout << covariante; break;
    case 1: std::cout << contravariante; break;
    case -1: std::cout << jaumann; break;
    default: break;
  }
}

// ------------------------------------------------------------------ completeness

int Hypo_hooke_commun::TestComplet_Kc_mu(const char* msg_mu) const
{
  int ret = 1;
  if (!compress_thermophysique && Kc_temperature == nullptr && Kc_nD == nullptr && Kc == Kc_non_defini)
  {
    std::cout << " \n le coef de compressibilite instantane n'est pas defini pour  la loi " << Nom_comp(Id_comport())
              << "\n";
    ret = 0;
  }
  if (mu_temperature == nullptr && mu_nD == nullptr && mu == mu_non_defini)
  {
    std::cout << msg_mu << Nom_comp(Id_comport()) << "\n";
    ret = 0;
  }
  return ret;
}

// ------------------------------------------------------------------ restart

void Hypo_hooke_commun::Ecriture_Kc_mu(std::ostream& sort) const
{
  const Textes& t = Txt();
  // The precision is raised so that constants survive a restart, and put back at the end because
  // the stream belongs to the caller.
  const std::streamsize ancienne = sort.precision(ParaGlob::NbdigdoCA());
  sort << "\n  " << t.sec_Kc << " "
       << " compress_thermophysique= " << (compress_thermophysique ? 1 : 0) << " ";
  // With an external compressibility nothing more is written for Kc, neither code nor strain
  // indicator, and the reading skips the same items.
  if (!compress_thermophysique)
  {
    if (Kc_nD != nullptr)
    {
      sort << " 2 Kc_fonction_nD: "
           << " ";
      LesFonctions_nD::Ecriture_pour_base_info(sort, 1, Kc_nD);
    }
    else if (Kc_temperature != nullptr)
    {
      sort << " 3 "
           << " fonction_Kc_temperature ";
      LesCourbes1D::Ecriture_pour_base_info(sort, 1, Kc_temperature);
    }
    else
      sort << " 1 " << Kc << " ";
    if (Kc_IIeps != nullptr)
    {
      sort << " " << 1 << " Kc_IIeps ";
      LesCourbes1D::Ecriture_pour_base_info(sort, 1, Kc_IIeps);
    }
    else
      sort << " " << 0 << " ";
  }
  sort << "\n  " << t.sec_mu << " ";
  if (mu_nD != nullptr)
  {
    sort << " 2 " << t.cle_mu << "_fonction_nD: "
         << " ";
    LesFonctions_nD::Ecriture_pour_base_info(sort, 1, mu_nD);
  }
  else if (mu_temperature != nullptr)
  {
    sort << " 3 "
         << " fonction_" << t.cle_mu << "_temperature ";
    LesCourbes1D::Ecriture_pour_base_info(sort, 1, mu_temperature);
  }
  else
    sort << " 1 " << mu << " ";
  if (mu_IIeps != nullptr)
  {
    sort << " " << 1 << " fonction_epseps ";
    LesCourbes1D::Ecriture_pour_base_info(sort, 1, mu_IIeps);
  }
  else
    sort << " " << 0 << " ";
  sort.precision(ancienne);
}

// Takes the law's name off the stream and checks it. It must come before Lecture_Kc_mu, which
// expects the Kc section word first.
void Hypo_hooke_commun::Lecture_cle(std::istream& ent) const
{
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == Nom_comport(), "\n erreur en lecture de la loi : " << Txt().classe << ", on attendait le mot cle : "
                                                                     << Nom_comport() << " "
                                                                     << "\n " << Txt().classe
                                                                     << "::Lecture_base_info_loi(...");
}

// Rebuilds the coefficients from the text written by Ecriture_Kc_mu. For each one, the sources not
// chosen are released, so that a single source stays active and the order of precedence in
// Mise_a_jour_Kc_mu cannot pick an old one.
void Hypo_hooke_commun::Lecture_Kc_mu(std::istream& ent, int cas, LesCourbes1D& lesCourbes1D,
                                      LesFonctions_nD& lesFonctionsnD)
{
  const Textes& t = Txt();
  const std::string ligne_classe = std::string("\n ") + t.classe + "::Lecture_base_info_loi(...";
  std::string mot;
  int code = 0;
  int indic = 0;
  ent >> mot;
  KV_VERIF(mot == t.sec_Kc, "\n erreur en lecture de la loi, on attendait " << t.sec_Kc << " et on a lue " << mot
                                                                            << ligne_classe);
  // The label "compress_thermophysique=" is read as one word and dropped; the number after it is
  // the flag.
  ent >> mot >> indic;
  compress_thermophysique = (indic != 0);
  if (compress_thermophysique)
  {
    LibereHypo(Kc_nD);
    LibereHypo(Kc_temperature);
    LibereHypo(Kc_IIeps);
  }
  else
  {
    ent >> code;
    if (code == 1)
    {
      LibereHypo(Kc_nD);
      LibereHypo(Kc_temperature);
      ent >> Kc;
    }
    else if (code == 2)
    {
      ent >> mot;
      KV_VERIF(mot == "Kc_fonction_nD:", "\n erreur en lecture de la fonction nD, on attendait "
                                             << " Kc_fonction_nD: et on a lue " << mot << ligne_classe);
      LibereHypo(Kc_temperature);
      // The present pointer is handed over and replaced by the result, so it is not released
      // beforehand; only the competing temperature curve is.
      Kc_nD = lesFonctionsnD.Lecture_pour_base_info(ent, cas, Kc_nD);
    }
    else if (code == 3)
    {
      ent >> mot;
      KV_VERIF(mot == "fonction_Kc_temperature", "\n erreur en lecture de la fonction Kc_temperature, on attendait "
                                                     << " fonction_Kc_temperature et on a lue " << mot
                                                     << ligne_classe);
      LibereHypo(Kc_nD);
      Kc_temperature = lesCourbes1D.Lecture_pour_base_info(ent, cas, Kc_temperature);
    }
    else
      KV_ARRET("\n erreur en lecture de Kc, on attendait un nombre 1,2 ou 3 "
               << " et on a lue " << code << ligne_classe);
    ent >> indic;
    if (indic == 1)
    {
      ent >> mot;
      Kc_IIeps = lesCourbes1D.Lecture_pour_base_info(ent, cas, Kc_IIeps);
    }
    else
      LibereHypo(Kc_IIeps);
  }
  ent >> mot;
  KV_VERIF(mot == t.sec_mu, "\n erreur en lecture de la loi, on attendait " << t.sec_mu << " et on a lue " << mot
                                                                            << ligne_classe);
  ent >> code;
  const std::string lab_fct = std::string(t.cle_mu) + "_fonction_nD:";
  const std::string lab_temp = std::string("fonction_") + t.cle_mu + "_temperature";
  if (code == 1)
  {
    LibereHypo(mu_nD);
    LibereHypo(mu_temperature);
    ent >> mu;
  }
  else if (code == 2)
  {
    ent >> mot;
    KV_VERIF(mot == lab_fct, "\n erreur en lecture de la fonction nD, on attendait "
                                 << " " << lab_fct << " et on a lue " << mot << ligne_classe);
    LibereHypo(mu_temperature);
    mu_nD = lesFonctionsnD.Lecture_pour_base_info(ent, cas, mu_nD);
  }
  else if (code == 3)
  {
    ent >> mot;
    KV_VERIF(mot == lab_temp, "\n erreur en lecture de la fonction " << t.cle_mu << "_temperature, on attendait "
                                                                     << " " << lab_temp << " et on a lue " << mot
                                                                     << ligne_classe);
    LibereHypo(mu_nD);
    mu_temperature = lesCourbes1D.Lecture_pour_base_info(ent, cas, mu_temperature);
  }
  else
    KV_ARRET("\n erreur en lecture de " << t.cle_mu << ", on attendait un nombre 1,2 ou 3 "
                                        << " et on a lue " << code << ligne_classe);
  ent >> indic;
  if (indic == 1)
  {
    ent >> mot;
    mu_IIeps = lesCourbes1D.Lecture_pour_base_info(ent, cas, mu_IIeps);
  }
  else
    LibereHypo(mu_IIeps);
  // One test at the end covers the plain numbers read above, as a failed stream stays failed
  // through the later extractions.
  KV_VERIF(!ent.fail(), "\n erreur en lecture des parametres de la loi " << ligne_classe);
  // Here the flag is worked out afresh from the sources just restored, unlike in the data file
  // reading, where it is only raised. The curves of eps:eps play no part in it.
  thermo_dependant = Kc_temperature != nullptr || mu_temperature != nullptr ||
                     (Kc_nD != nullptr && Depend_temperature_hypo(*Kc_nD)) ||
                     (mu_nD != nullptr && Depend_temperature_hypo(*mu_nD));
}

// ------------------------------------------------------------------ moduli

void Hypo_hooke_commun::CalculGrandeurTravail(const PtIntegMecaInterne&, const Deformation&, Enum_dure,
                                              const ThermoDonnee& dTP, const Met_abstraite::Impli*,
                                              const Met_abstraite::Expli_t_tdt*, const Met_abstraite::Umat_cont*,
                                              const List_io<Ddl_etendu>*, const List_io<const TypeQuelconque*>*)
{
  if (!compress_thermophysique)
    return;
  const double c = dTP.Compressibilite();
  // Written as a negated comparison so that NaN is refused along with zero and negative values.
  if (!(c > 0.))
  {
    // Kc would be infinite or negative: the step is refused
    std::cout << "\n erreur : la compressibilite donnee par la loi thermophysique vaut " << c
              << ", elle devrait etre strictement positive pour la loi " << Nom_comp(Id_comport());
    Signature_pti_encours(std::cout);
    std::cout << "\n " << Txt().classe << "::CalculGrandeurTravail(..." << std::endl;
    throw ErrNonConvergence_loiDeComportement();
  }
  // Kc is three times the bulk modulus, hence the 3: a compressibility of 0.002 gives Kc = 1500,
  // and Module_compressibilite_equivalent then returns 1500 / 3 = 500, which is 1 / 0.002.
  Kc = 3. / c;
}

double Hypo_hooke_commun::Module_compressibilite_equivalent(Enum_dure temps, const Deformation&, SaveResul* s)
{
  // A null record, or one of another type, gives a null pointer here, and the modulus at t or tdt
  // is then 0. At time 0 no record is needed, as the base Kc of the law is used without any strain
  // factor.
  const SaveResul_hypo* rec = dynamic_cast<SaveResul_hypo*>(s);
  switch (temps)
  {
    case TEMPS_0: return Kc / 3.;
    case TEMPS_t: return rec != nullptr ? rec->Kc_t / 3. : 0.;
    case TEMPS_tdt: return rec != nullptr ? rec->Kc / 3. : 0.;
    default: return 0.;
  }
}

double Hypo_hooke_commun::Module_young_equivalent(Enum_dure temps, const Deformation&, SaveResul* s)
{
  const SaveResul_hypo* rec = dynamic_cast<SaveResul_hypo*>(s);
  double k = 0., m = 0.;
  switch (temps)
  {
    case TEMPS_0: k = Kc; m = mu; break;
    case TEMPS_t:
      if (rec == nullptr) return 0.;
      k = rec->Kc_t; m = rec->mu_t; break;
    case TEMPS_tdt:
      if (rec == nullptr) return 0.;
      k = rec->Kc; m = rec->mu; break;
    default: return 0.;
  }
  // With k three times the bulk modulus and m twice the shear modulus, Young's modulus is 3km /
  // (2k + m). For k = 400 and m = 160 this gives 192000 / 960 = 200. A denominator close to zero,
  // as when both coefficients are zero, yields 0 instead of a division.
  const double d = 2. * k + m;
  return std::fabs(d) > ConstMath::trespetit ? 3. * k * m / d : 0.;
}

// ------------------------------------------------------------------ at a point

double Hypo_hooke_commun::Valeur_nD(Fonction_nD& f)
{
  // scalar arguments: the temperature of the point; the other values at a point come with
  // the point-value evaluators of the law framework, until then they are refused clearly
  List_io<Ddl_enum_etendu>& scal = f.Li_enu_etendu_scalaire();
  const int nb_scal = static_cast<int>(scal.size());
  // The work table only grows, to avoid resizing when functions with different argument counts
  // alternate. It can therefore be longer than the present argument list.
  if (val_nD.Taille() < nb_scal)
    val_nD.Change_taille(nb_scal);
  int i = 1;
  for (const Ddl_enum_etendu& d : scal)
  {
    KV_VERIF(d.Nom_vide() && d.Enum() == TEMP && temperature != nullptr,
             "\n erreur : l'argument " << d.Nom_plein() << " de la fonction nD " << f.NomFonction()
                                       << " n'est pas disponible pour la loi " << Nom_comp(Id_comport())
                                       << " (seule la temperature du point l'est)"
                                       << "\n " << Txt().classe << "::Valeur_nD(...");
    val_nD(i++) = *temperature;
  }
  KV_VERIF(f.Li_equi_Quel_evolue().empty(),
           "\n erreur : la fonction nD " << f.NomFonction() << " demande des coordonnees ou des tenseurs, "
                                         << " qui ne sont pas disponibles pour la loi " << Nom_comp(Id_comport())
                                         << "\n " << Txt().classe << "::Valeur_nD(...");
  // typed arguments: from the map of quantities of the point's record
  const Tableau<EnumTypeQuelconque>& quelc = f.Tab_enu_quelconque();
  Tableau<const TypeQuelconque*>* tqi = nullptr;
  if (quelc.Taille() > 0)
  {
    if (tqi_nD.Taille() != quelc.Taille())
      tqi_nD.Change_taille(quelc.Taille());
    std::map<EnumTypeQuelconque, TypeQuelconque>* map =
        saveResul_en_cours != nullptr ? saveResul_en_cours->Map_type_quelconque() : nullptr;
    for (int k = 1; k <= quelc.Taille(); ++k)
    {
      // Without a map the iterator is only a placeholder; the check below tests the map first and
      // so never compares it.
      auto il = map != nullptr ? map->find(quelc(k)) : std::map<EnumTypeQuelconque, TypeQuelconque>::iterator();
      KV_VERIF(map != nullptr && il != map->end(),
               "\n erreur fatale dans l'utilisation de grandeurs quelconque, "
                   << NomTypeQuelconque(quelc(k)) << " necessaire pour le calcul de la fonction nD "
                   << f.NomFonction() << " n'est pas disponible au point "
                   << "\n " << Txt().classe << "::Valeur_nD(... ");
      // The table holds addresses inside the record's map, not copies, so they serve only for this
      // evaluation and are set again at each call.
      tqi_nD(k) = &il->second;
    }
    tqi = &tqi_nD;
  }
  Tableau<double>* valeurs = nb_scal > 0 ? &val_nD : nullptr;
  const Tableau<double>& tab = *f.Valeur_FnD_Evoluee(valeurs, &scal, &f.Li_equi_Quel_evolue(), tqi, nullptr);
  KV_VERIF(tab.Taille() == 1, "\nErreur : la fonction nD relative  " << f.NomFonction() << " doit calculer " << 1
                                                                       << " or le tableau de retour est de taille "
                                                                       << tab.Taille() << " ce n'est pas normal !\n");
  return tab(1);
}

// Sets the base values of mu and Kc for the current point, the temperature curve taking precedence
// over the nD function. A constant is left as read. Modules_locaux uses these values, so this must
// run first at each point.
void Hypo_hooke_commun::Mise_a_jour_Kc_mu()
{
  if (mu_temperature != nullptr || (!compress_thermophysique && Kc_temperature != nullptr))
    KV_VERIF(temperature != nullptr, "\n erreur : la temperature du point n'est pas definie pour la loi "
                                         << Nom_comp(Id_comport()) << " thermodependante "
                                         << "\n " << Txt().classe << "::Mise_a_jour_Kc_mu(...");
  if (mu_temperature != nullptr)
    mu = mu_temperature->Valeur(*temperature);
  else if (mu_nD != nullptr)
    mu = Valeur_nD(*mu_nD);
  // With an external compressibility Kc already holds the value set by CalculGrandeurTravail and
  // must not be overwritten.
  if (!compress_thermophysique)
  {
    if (Kc_temperature != nullptr)
      Kc = Kc_temperature->Valeur(*temperature);
    else if (Kc_nD != nullptr)
      Kc = Valeur_nD(*Kc_nD);
  }
}

// Multiplies the base coefficients by their curves of eps:eps. The results go into K_ and M_, not
// back into Kc and mu, otherwise the factor would build up from one call to the next. With Kc =
// 1000 and a curve value of 0.9, K_ is 900 and Kc stays 1000.
void Hypo_hooke_commun::Modules_locaux(SaveResul_hypo& rec, bool derivees)
{
  K_ = Kc;
  M_ = mu;
  dfK_ = dfM_ = 0.;
  if (Kc_IIeps != nullptr || mu_IIeps != nullptr)
  {
    // epsBH_ holds the mixed strain of the law's dimension, zero beyond it
    II_ = Contracte(3, epsBH_, epsBH_);
    // A sum of squares in mixed components can come out slightly negative through rounding, and
    // the curves are to be evaluated from zero upwards.
    if (II_ < 0.)
      II_ = 0.;
    if (Kc_IIeps != nullptr)
    {
      if (derivees)
      {
        const Courbe1D::ValDer v = Kc_IIeps->Valeur_Et_derivee(II_);
        K_ = Kc * v.valeur;
        // This is the slope of the curve alone, without the factor Kc, so a tangent built from it
        // must multiply by the base coefficient. It stays zero when derivatives are not asked for
        // or no curve is given.
        dfK_ = v.derivee;
      }
      else
        K_ = Kc * Kc_IIeps->Valeur(II_);
    }
    if (mu_IIeps != nullptr)
    {
      if (derivees)
      {
        const Courbe1D::ValDer v = mu_IIeps->Valeur_Et_derivee(II_);
        M_ = mu * v.valeur;
        dfM_ = v.derivee;
      }
      else
        M_ = mu * mu_IIeps->Valeur(II_);
    }
  }
  // The record receives the coefficients with their strain factors, which the equivalent moduli at
  // t and tdt read back.
  rec.Kc = K_;
  rec.mu = M_;
}

// ------------------------------------------------------------------ component algebra

void Hypo_hooke_commun::Copie(int n, Mat& a, const TenseurBB& A)
{
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      a[i][j] = (i < n && j < n) ? A(i + 1, j + 1) : 0.;
}

void Hypo_hooke_commun::Copie(int n, Mat& a, const TenseurHH& A)
{
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      a[i][j] = (i < n && j < n) ? A(i + 1, j + 1) : 0.;
}

void Hypo_hooke_commun::Copie(int n, Mat& a, const TenseurBH& A)
{
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      a[i][j] = (i < n && j < n) ? A(i + 1, j + 1) : 0.;
}

void Hypo_hooke_commun::Produit(int n, Mat& c, const Mat& a, const Mat& b)
{
  // The product is built in a local table, so c may be the same table as a or b. Terms outside the
  // n x n block come out as zero.
  Mat r{};
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
    {
      double s = 0.;
      for (int k = 0; k < n; ++k)
        s += a[i][k] * b[k][j];
      r[i][j] = s;
    }
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      c[i][j] = r[i][j];
}

double Hypo_hooke_commun::Trace(int n, const Mat& a)
{
  double s = 0.;
  for (int i = 0; i < n; ++i)
    s += a[i][i];
  return s;
}

// Sums a[i][j] * b[j][i], with the indices crossed, which is the double contraction of two mixed
// tensors and needs no metric. For a diagonal table with terms 0.1 and 0.2 contracted with itself
// it gives 0.01 + 0.04 = 0.05.
double Hypo_hooke_commun::Contracte(int n, const Mat& a, const Mat& b)
{
  double s = 0.;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      s += a[i][j] * b[j][i];
  return s;
}

// Only the lower triangle is visited, and each term is the mean of the two mirror terms, which
// removes the asymmetry left by rounding in the products. Terms of 2 and 4 on either side of the
// diagonal give 3.
void Hypo_hooke_commun::Affecte(int n, TenseurHH& A, const Mat& a)
{
  for (int i = 0; i < n; ++i)
    for (int j = 0; j <= i; ++j)
      A.Coor(i + 1, j + 1) = 0.5 * (a[i][j] + a[j][i]);
}

void Hypo_hooke_commun::Affecte(int n, TenseurBB& A, const Mat& a)
{
  for (int i = 0; i < n; ++i)
    for (int j = 0; j <= i; ++j)
      A.Coor(i + 1, j + 1) = 0.5 * (a[i][j] + a[j][i]);
}

// ------------------------------------------------------------------ transport

void Hypo_hooke_commun::Transport(int n, const TenseurHH& sigHH_t, const TenseurBB& gijBB_t,
                                  const TenseurHH& gijHH_t, const TenseurBB& gijBB, const TenseurHH& gijHH,
                                  const TenseurBB& delta_epsBB, SaveResul_hypo& rec)
{
  Mat gBt, gHt, gB, gH, t1, t2, de, ec;
  Copie(n, gBt, gijBB_t);
  Copie(n, gHt, gijHH_t);
  Copie(n, gB, gijBB);
  Copie(n, gH, gijHH);
  Copie(n, sigHH_t_, sigHH_t);
  Copie(n, de, delta_epsBB);
  Copie(n, ec, rec.Eps_cumulBB_t());
  // covariant stress at t
  Produit(n, t1, gBt, sigHH_t_);
  // Both indices are lowered with the metric at t, the one in which the old stress was expressed.
  // The result and sigHH_t_ remain in the members for Variation_transport.
  Produit(n, sigBB_t_, t1, gBt);
  // E1: the cumulated strain at t carried with the contravariant components
  Mat E1;
  // The indices are raised with the metric at t and lowered with the current one, so the
  // contravariant components stay fixed. With the metrics 1 and 1.21, a strain of 0.1 becomes 1.21
  // * 0.1 * 1.21 = 0.14641.
  Produit(n, t1, gHt, ec);
  Produit(n, t2, t1, gHt);
  Produit(n, t1, gB, t2);
  Produit(n, E1, t1, gB);
  Mat cumul{};
  switch (type_derivee)
  {
    case 0:
      // Type 0 keeps the covariant components fixed: the old strain is added as it stands, and the
      // stress index is raised with the current metric.
      Produit(n, sigBH_, sigBB_t_, gH);
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
          cumul[i][j] = ec[i][j] + de[i][j];
      break;
    case 1:
      // Type 1 keeps the contravariant components fixed, so the strain at t enters through E1.
      Produit(n, sigBH_, gB, sigHH_t_);
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
          cumul[i][j] = de[i][j] + E1[i][j];
      break;
    case -1:
      // Type -1 takes the mean of the two transports for stress and strain alike. With an old
      // strain of 0.1 carried to 0.14641 and an increment of 0.105, the new strain is 0.105 +
      // 0.12321 = 0.22821.
      Produit(n, t1, sigBB_t_, gH);
      Produit(n, t2, gB, sigHH_t_);
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
        {
          sigBH_[i][j] = 0.5 * (t1[i][j] + t2[i][j]);
          cumul[i][j] = de[i][j] + 0.5 * (E1[i][j] + ec[i][j]);
        }
      break;
    default:
      // an unknown derivative carries nothing over
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          sigBH_[i][j] = 0.;
      // Leaving here skips the final assignment, so the current cumulated strain in the record
      // keeps its previous value.
      return;
  }
  Affecte(n, rec.Eps_cumulBB(), cumul);
}

// Gives the variation of the transported stress for a variation of the current metric. The
// stresses at t are constants here, so each product in Transport leaves a single term. Transport
// must have run before for the same point and step, since it fills sigBB_t_ and sigHH_t_.
void Hypo_hooke_commun::Variation_transport(int n, Mat& dS, const Mat& dgBB, const Mat& dgHH) const
{
  Mat t1, t2;
  switch (type_derivee)
  {
    case 0: Produit(n, dS, sigBB_t_, dgHH); break;
    case 1: Produit(n, dS, dgBB, sigHH_t_); break;
    case -1:
      Produit(n, t1, sigBB_t_, dgHH);
      Produit(n, t2, dgBB, sigHH_t_);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          dS[i][j] = 0.5 * (t1[i][j] + t2[i][j]);
      break;
    default:
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          dS[i][j] = 0.;
      break;
  }
}

// Returns 0 when no time variables are defined, so a caller must test the result before dividing
// by it.
double Hypo_hooke_commun::Deltat()
{
  const VariablesTemps* temps = ParaGlob::Variables_de_temps();
  return temps != nullptr ? temps->IncreTempsCourant() : 0.;
}
