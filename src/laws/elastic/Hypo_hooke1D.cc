/*
 * Computes the stress of a one-direction element by adding, over a step, a modulus times the mixed
 * strain increment to the stress already transported to t+dt. Contrainte does this work for both
 * stress entries: it refreshes the moduli, applies the traction or compression restriction, then
 * fills the energy, the equivalent moduli and the transverse strains. Calcul_DsigmaHH_tdt
 * differentiates that result from the working members Contrainte leaves behind, so it has to call
 * it first for the same point. History sits in a per-point record holding values at t and at t+dt,
 * reached through saveResul_en_cours. The remaining methods read, write and report the law's data.
 */
#include "laws/elastic/Hypo_hooke1D.h"

#include <cmath>
#include <fstream>
#include <memory>
#include <iostream>
#include <sstream>
#include <string>

#include "points/EnergieMeca.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "laws/framework/VerifCoefLoi.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "nodes/DdlElement.h"
#include "quantities/Grandeur_Tenseur.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/Tab_Grandeur_scalaire.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur.h"

// ------------------------------------------------------------------ record

Hypo_hooke1D::SaveResulLoi_Hypo1D::SaveResulLoi_Hypo1D()
{
  // Records are made by the constructor that takes an argument, as New_et_Initialise does, or by
  // copy; both leave every field initialised.
  KV_ARRET("\n erreur, le constructeur par defaut ne doit pas etre utilise !"
           << "\n Hypo_hooke1D::SaveResulLoi_Hypo1D::SaveResulLoi_Hypo1D()");
}

Loi_comp_abstraite::SaveResul& Hypo_hooke1D::SaveResulLoi_Hypo1D::operator=(const SaveResul& a)
{
  // The cast is by reference, so a record of another law raises std::bad_cast before any field has
  // changed. Both times are copied, which lets the copy be validated or rolled back exactly like
  // its source.
  const SaveResulLoi_Hypo1D& s = dynamic_cast<const SaveResulLoi_Hypo1D&>(a);
  Kc = s.Kc;
  Kc_t = s.Kc_t;
  mu = s.mu;
  mu_t = s.mu_t;
  eps33 = s.eps33;
  eps22 = s.eps22;
  eps33_t = s.eps33_t;
  eps22_t = s.eps22_t;
  eps_cumulBB = s.eps_cumulBB;
  eps_cumulBB_t = s.eps_cumulBB_t;
  return *this;
}

// Mirror of Ecriture_base_info: a type word, then pairs of label and value in a fixed order. A
// wrong type word stops the reading before any field is touched.
void Hypo_hooke1D::SaveResulLoi_Hypo1D::Lecture_base_info(std::istream& ent, int)
{
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == "HYPO_E_ISO_1D", "\n erreur en lecture du conteneur pour la loi 1D, on a lue: "
                                       << mot << " au lieu de HYPO_E_ISO_1D  "
                                       << " \n Hypo_hooke1D::SaveResulLoi_Hypo1D::Lecture_base_info(..");
  // The five labels go into mot and are dropped: values are recognised by position alone. A field
  // added or moved in the writer must be added or moved here too, and eps22 comes before eps33.
  ent >> mot >> Kc >> mot >> mu >> mot >> eps22 >> mot >> eps33 >> mot;
  eps_cumulBB.Lecture(ent);
  KV_VERIF(!ent.fail(), "\n erreur en lecture du conteneur pour la loi 1D "
                            << " \n Hypo_hooke1D::SaveResulLoi_Hypo1D::Lecture_base_info(..");
  // Only one set of values is stored, so it serves for both times; after a restart the record
  // looks like one that TdtversT has just validated.
  Kc_t = Kc;
  mu_t = mu;
  eps22_t = eps22;
  eps33_t = eps33;
  eps_cumulBB_t = eps_cumulBB;
}

void Hypo_hooke1D::SaveResulLoi_Hypo1D::Ecriture_base_info(std::ostream& sort, int)
{
  // The stream belongs to the caller: its precision is raised for the record and put back at the
  // end, so that whatever is written next keeps its format.
  const std::streamsize ancienne = sort.precision(ParaGlob::NbdigdoCA());
  sort << "\n HYPO_E_ISO_1D  "
       << "\n  Kc= " << Kc << " f= " << mu << " eps22= " << eps22 << " eps33= " << eps33 << " eps_cumulBB= ";
  eps_cumulBB.Ecriture(sort);
  sort << " ";
  sort.precision(ancienne);
}

// Accepts the step: the values at t+dt become the reference at t for the next one. A history field
// added to the record must appear here, in TversTdt and in operator=, or it will drift from the
// others.
void Hypo_hooke1D::SaveResulLoi_Hypo1D::TdtversT()
{
  Kc_t = Kc;
  mu_t = mu;
  eps33_t = eps33;
  eps22_t = eps22;
  eps_cumulBB_t = eps_cumulBB;
}

// Gives up the current step: everything computed at t+dt is overwritten by the last accepted
// values, so a step can be started again from the same state.
void Hypo_hooke1D::SaveResulLoi_Hypo1D::TversTdt()
{
  Kc = Kc_t;
  mu = mu_t;
  eps33 = eps33_t;
  eps22 = eps22_t;
  eps_cumulBB = eps_cumulBB_t;
}

void Hypo_hooke1D::SaveResulLoi_Hypo1D::Affiche() const
{
  std::cout << "\n  Kc= " << Kc << " f= " << mu << " eps22= " << eps22 << " eps33= " << eps33 << " eps_cumulBB= ";
  eps_cumulBB.Ecriture(std::cout);
  std::cout << " ";
}

// ------------------------------------------------------------------ law data

Hypo_hooke1D::Hypo_hooke1D() : Hypo_hooke_commun(HYPO_ELAS1D, 1) {}

const Hypo_hooke_commun::Textes& Hypo_hooke1D::Txt() const
{
  // Built once and shared by all laws of this type. The entries are positional: the name of the
  // law, the name of its second parameter, the closing keyword, then the messages, so a text
  // inserted in the middle would shift all those after it.
  static const Textes t = {
      "Hypo_hooke1D",
      "f",
      "fin_loi_HYPO_ELAS1D",
      "\n erreur en lecture de la loi de HYPO_ELAS1D, on attendait Kc= suivi d'un scalaire "
      " ou du mot cle Kc_thermo_dependant_ et ensuite une courbe "
      " ou du mot cle Kc_fonction_nD: et ensuite une fonction nD ",
      "\n erreur en lecture de la loi de HYPO_ELAS1D, il n'est pas possible d'avoir une"
      " compressibilite externe "
      " et une compressibilite thermo_dependante ou via une fonction nD, simultanement: "
      " c'est incoherent !! ",
      "\n erreur en lecture de la thermodependance de Kc, on aurait du lire le mot"
      "  cle Kc_thermo_dependant_"
      " suivi du nom d'une courbe de charge ou de la courbe elle meme ",
      "\n erreur en lecture de la fonction f , on aurait du lire le mot f=",
      "\n erreur en lecture de la thermodependance de f, on aurait du lire "
      " le mot cle f_thermo_dependant_"
      " suivi du nom d'une courbe de charge ou de la courbe elle meme ",
      "\n erreur en lecture de la dependance de f au deuxieme invariant d'epsilon, "
      " on aurait du lire le mot cle f_IIeps_"
      " suivi du nom d'une courbe de charge ou de la courbe elle meme ",
      " qui correspond a la derivee de Jauman ",
      "---compressibilite",
      "---fonction_f",
      true};
  return t;
}

// The order of the calls follows the order of the records: moduli first, then the optional
// restriction, then the closing part. Each step expects the reader to stand on its own record.
void Hypo_hooke1D::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                               LesFonctions_nD& lesFonctionsnD)
{
  Lecture_Kc_mu(entreePrinc, lesCourbes1D, lesFonctionsnD);
  // The lambda looks at ligne_filtree by reference at each call, so the same test gives a new
  // answer once the reader has moved to another record.
  auto contient = [&](const char* mot) { return entreePrinc->ligne_filtree.find(mot) != std::string::npos; };
  // the restriction goes on its own record: on the data record it would not be seen
  if (contient("restriction_traction_compression_") && !contient("fin_loi_HYPO_ELAS1D"))
    std::cout << "\n attention : le mot cle restriction_traction_compression_ n'est pas pris en compte sur la "
                 "ligne des donnees de la loi HYPO_ELAS1D, il doit etre sur la ligne suivante ";
  Passe_sauf_fin(entreePrinc);
  // Reset before the optional record is looked for, so a law read without that record has no
  // restriction whatever value the object held before.
  restriction_traction_compression = 0;
  if (contient("restriction_traction_compression_"))
  {
    std::string mot;
    int v = 0;
    *entreePrinc->flot_donnee >> mot >> v;
    // Both conditions matter: the first catches a missing or non-numeric value, the second a
    // record where the keyword is present but is not the first word.
    if (entreePrinc->flot_donnee->fail() || mot != "restriction_traction_compression_")
    {
      std::cout << "\n erreur en lecture de la restriction traction-compression, on attendait le mot cle "
                   "restriction_traction_compression_ suivi d'un entier ";
      entreePrinc->MessageBuffer("**erreur7 Hypo_hooke1D::LectureDonneesParticulieres (...**");
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    // An integer outside -1..1 is not fatal: 2, for instance, gives a message and then 0. This
    // keeps the member within the cases that Contrainte accepts, since its default case stops the
    // run.
    if (v < -1 || v > 1)
    {
      std::cout << "\n le type de restriction lu pour la loi de Hypo_hooke1D:  " << v
                << " n'est pas acceptable (uniquement -1 ou 0 ou 1), on utilise le type par defaut (0)"
                << " qui correspond a 'aucune restriction' ";
      v = 0;
    }
    restriction_traction_compression = v;
    VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {"fin_loi_HYPO_ELAS1D"}, {},
                                "restriction_traction_compression_ et sa valeur");
    Passe_sauf_fin(entreePrinc);
  }
  Lecture_fin(entreePrinc, lesFonctionsnD);
}

void Hypo_hooke1D::Affiche() const
{
  std::cout << " \n loi de comportement HYPO_ELAS 1D ";
  Affiche_Kc_mu(" coef Kc thermo dependant explicitement ", " fonction f thermo dependante explicite ",
                " cisaillement f= ");
  Affiche_derivee(", et derivee de Lie deux fois covariantes pour la contrainte",
                  ", et derivee de Lie deux fois contravariantes pour la contrainte",
                  ", et derivee de Jauman pour la contrainte");
  std::cout << "\n";
  switch (restriction_traction_compression)
  {
    case 0: std::cout << ", pas de restriction traction-compression "; break;
    case 1: std::cout << ", pas de traction possible "; break;
    case -1: std::cout << ", pas de compression possible "; break;
    default: break;
  }
  std::cout << "\n\n";
  Affiche_don_classe_abstraite();
}

void Hypo_hooke1D::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::cout << "\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  const std::string rep = lect_return_defaut(false, "o");
  // The defaults are stored in the law itself and not just printed; a value already defined is
  // kept and appears in the template.
  if (Kc == Kc_non_defini)
    Kc = 10.;
  if (mu == mu_non_defini)
    mu = 0.15;
  std::ofstream* p = entreePrinc.Commande_pointInfo();
  // Without an output stream there is nothing to fill; the defaults set above remain in the law.
  if (p == nullptr)
    return;
  std::ostream& sort = *p;
  const std::streamsize ancienne = sort.precision(8);
  sort << "\n# .........................  loi de comportement HYPO_ELAS 1D ........................."
       << "\n# | coef compressibilite    | rapport contrainte | type de derivee objective utilisee |"
       << "\n# |      instantane         |      deformation   | pour le calcul de la contrainte    |"
       << "\n# |         Kc              |              f     |type_derivee  (facultatif)          |"
       << "\n#......................................................................................"
       << "\n      Kc=  " << Kc << "  f=  " << mu << "    type_derivee  " << type_derivee
       << "\n                fin_loi_HYPO_ELAS1D         " << std::endl;
  // The answers o, O and the digit 0 give the short template only; anything else adds the list of
  // options.
  if (rep != "o" && rep != "O" && rep != "0")
  {
    sort << "\n# --------- type de derivee ----------"
         << "\n# type_derivee suivi de -1 (Jauman, par defaut), 0 ou 1 (Lie deux fois covariante ou contravariante)"
         << "\n# --------- Kc calcule via une loi thermophysique ---------"
         << "\n# Kc=  Kc_avec_compressibilite_externe "
         << "\n# ------- dependance explicite a la temperature ----------"
         << "\n# exemple pour Kc:          Kc=   Kc_thermo_dependant_   courbe3  "
         << "\n# exemple pour f:           f=   f_thermo_dependant_   courbe2  "
         << "\n# -------- dependance a une fonction nD -------------"
         << "\n#  Kc= Kc_fonction_nD: fonction_1 "
         << "\n#  f= f_fonction_nD: fonction_2 "
         << "\n# -------- dependance directe a (Eps:Eps) -------------"
         << "\n# = eps_1^1 * eps_1^1 "
         << "\n#       Kc=   Kc_thermo_dependant_   courbe2 "
         << "\n#       Kc_IIeps_ courbe5 "
         << "\n#       Kc=   10000    Kc_IIeps_ courbe4 "
         << "\n#       f=   f_thermo_dependant_   courbe2 "
         << "\n#       f_IIeps_ courbe4 "
         << "\n#       f=   1200    f_IIeps_ courbe4 "
         << "\n# --------- restriction traction-compression ----------"
         << "\n#    restriction_traction_compression_ "
         << "\n#   = 0 -> pas de restriction (valeur par defaut) "
         << "\n#   = -1 : traction uniquement autorisee, la compression est mise a 0 "
         << "\n#   = 1 : compression uniquement autoris\u00e9e, la traction est mise a 0 "
         << "\n# ----------- fin des parametres --------"
         << "\n#      fin_loi_HYPO_ELAS1D " << std::endl;
  }
  sort.precision(ancienne);
  Info_commande_don_LoisDeComp(entreePrinc);
}

int Hypo_hooke1D::TestComplet()
{
  // The general verdict is taken first and can only be lowered afterwards: a missing modulus turns
  // it into 0, and nothing here turns a 0 back into 1.
  int ret = LoiAbstraiteGeneral::TestComplet();
  if (!TestComplet_Kc_mu(" \n la fonction f n'est pas defini pour  la loi "))
    ret = 0;
  return ret;
}

void Hypo_hooke1D::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  if (cas == 1)
  {
    // The order written here is the one Lecture_base_info_loi expects: key, derivative type,
    // restriction, then the two moduli. This block exists for cas 1 only, while the common data
    // are passed on for any cas.
    sort << " HYPO_ELAS1D "
         << " type_derivee " << type_derivee << " restriction_traction_compression "
         << restriction_traction_compression << " ";
    Ecriture_Kc_mu(sort);
  }
  Ecriture_don_base_info(sort, cas);
}

void Hypo_hooke1D::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                         LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  if (cas == 1)
  {
    Lecture_cle(ent);
    std::string mot;
    // The two labels are skipped without being compared, so the values depend on their position.
    // They must be consumed before Lecture_Kc_mu starts on its own part of the stream.
    ent >> mot >> type_derivee >> mot >> restriction_traction_compression;
    Lecture_Kc_mu(ent, cas, lesCourbes1D, lesFonctionsnD);
  }
  Lecture_don_base_info(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
}

// ------------------------------------------------------------------ moduli, ratios

double Hypo_hooke1D::Module_young_equivalent(Enum_dure temps, const Deformation&, SaveResul* s)
{
  // The cast goes to the record type shared by the family and may give null, for a null s or a
  // foreign record; the answer at t or t+dt is then 0 instead of a failure.
  const SaveResul_hypo* rec = dynamic_cast<SaveResul_hypo*>(s);
  switch (temps)
  {
    // At time 0 the coefficient held by the law is returned, without the record and without any
    // multiplier function of the strain.
    case TEMPS_0: return mu;
    case TEMPS_t: return rec != nullptr ? rec->mu_t : 0.;
    case TEMPS_tdt: return rec != nullptr ? rec->mu : 0.;
    default: return 0.;
  }
}

// Needs a non-null record of this law; the cast to a reference raises std::bad_cast for another
// type.
double Hypo_hooke1D::Eps33BH(SaveResul* s) const { return dynamic_cast<SaveResulLoi_Hypo1D&>(*s).eps33; }
double Hypo_hooke1D::Eps22BH(SaveResul* s) const { return dynamic_cast<SaveResulLoi_Hypo1D&>(*s).eps22; }

// Turns a transverse strain into a ratio of lengths, with the formula that suits the strain
// cumulated under the chosen derivative. For eps = 0.1, type -1 gives exp(0.1) = 1.105 and type 0
// gives sqrt(1/0.8) = 1.118. With type 0, eps must stay below 0.5 for the root to exist. nom only
// serves the error message, which names the calling method.
double Hypo_hooke1D::Rapport(double eps, const char* nom) const
{
  if (type_derivee == -1)
    return std::exp(eps);
  if (type_derivee == 0)
    return std::sqrt(1. / (1. - 2. * eps));
  KV_ARRET("\nErreur : type de derivee qui n'est pas actuellement pris en compte, type= "
           << type_derivee << "\n Hypo_hooke1D::" << nom << " (... \n");
}

double Hypo_hooke1D::HsurH0(SaveResul* s) const { return Rapport(Eps33BH(s), "HsurH0"); }
double Hypo_hooke1D::BsurB0(SaveResul* s) const { return Rapport(Eps22BH(s), "BsurB0"); }

void Hypo_hooke1D::ListeGrandeurs_particulieres(bool, List_io<TypeQuelconque>& liTQ) const
{
  for (EnumTypeQuelconque e : {COMPRESSIBILITE_TANGENTE, MODULE_TANGENT_1D, DEF_EPAISSEUR, DEF_LARGEUR})
    Ajoute_grandeur_scalaire(liTQ, e, SIG11);
  // A temporary model that gives the tensor entry the dimension of the space, not that of the law;
  // Grandeur_particuliere has to cope with the difference. It is released when the method ends.
  std::unique_ptr<TenseurBB> t(NevezTenseurBB(ParaGlob::Dimension()));
  Ajoute_grandeur_tenseurBB(liTQ, DEF_ASSO_LOI, *t);
}

// Walks liTQ and decal in parallel: each quantity has its own zero-based offset, telling which
// slot of its table comes next. The offset moves on only when a value has been written, so a
// quantity this law does not know keeps its slot free.
void Hypo_hooke1D::Grandeur_particuliere(bool, List_io<TypeQuelconque>& liTQ, SaveResul* s,
                                         std::list<int>& decal) const
{
  SaveResulLoi_Hypo1D& rec = dynamic_cast<SaveResulLoi_Hypo1D&>(*s);
  auto id = decal.begin();
  for (auto it = liTQ.begin(); it != liTQ.end() && id != decal.end(); ++it, ++id)
  {
    const TypeQuelconque_enum_etendu& enu = it->EnuTypeQuelconque();
    // An entry with a name of its own is not one of the plain enumerated quantities handled below;
    // it is passed over with its offset unchanged.
    if (!enu.Nom_vide())
      continue;
    double v = 0.;
    switch (enu.EnumTQ())
    {
      case MODULE_TANGENT_1D: v = rec.mu; break;
      // Kc is three times the bulk modulus, hence the division: a recorded Kc of 400 is output as
      // 133.33.
      case COMPRESSIBILITE_TANGENTE: v = rec.Kc / 3.; break;
      case DEF_EPAISSEUR: v = rec.eps33; break;
      case DEF_LARGEUR: v = rec.eps22; break;
      case DEF_ASSO_LOI:
      {
        TenseurBB& t =
            dynamic_cast<Tab_Grandeur_TenseurBB&>(*it->Grandeur_pointee()).Element(*id + 1).RefConteneurTenseur();
        // The record keeps a one-dimensional tensor. It is assigned directly when the output also
        // has dimension 1, and otherwise transferred into the larger tensor, as a plain assignment
        // is kept for equal dimensions.
        if (t.Dimension() == 1)
          t = rec.eps_cumulBB;
        else
          t.Affectation_trans_dimension(rec.eps_cumulBB, true);
        ++(*id);
        continue;
      }
      default: continue;
    }
    // Offsets start at 0 and tables at 1, hence the + 1; the increment that follows leaves the
    // offset ready for the next value.
    dynamic_cast<Tab_Grandeur_scalaire_double&>(*it->Grandeur_pointee())(*id + 1) = v;
    ++(*id);
  }
}

// ------------------------------------------------------------------ computations

bool Hypo_hooke1D::Contrainte(SaveResulLoi_Hypo1D& rec, const TenseurHH& sigHH_t, const TenseurBB& gijBB_t,
                              const TenseurHH& gijHH_t, const TenseurBB& epsBB_tdt, const TenseurBB& delta_epsBB,
                              const TenseurBB& gijBB_tdt, const TenseurHH& gijHH_tdt, bool derivees,
                              const char* nom, TenseurHH& sigHH_tdt, EnergieMeca& energ,
                              const EnergieMeca& energ_t, double& module_compressibilite,
                              double& module_cisaillement)
{
  // Everything below reads component (1,1) alone, so a tensor of higher dimension would lose its
  // other components without notice; the run stops instead.
  if (delta_epsBB.Dimension() != 1)
    KV_ARRET("\nErreur : la dimension devrait etre 1 !\n"
             << " Hypo_hooke1D::" << nom << "\n");
  // This comes first because sigBH_, the mixed stress at t carried to t+dt, is the starting value
  // to which the increment is added. Mise_a_jour_Kc_mu must likewise precede Modules_locaux, which
  // works from the refreshed coefficients.
  Transport(1, sigHH_t, gijBB_t, gijHH_t, gijBB_tdt, gijHH_tdt, delta_epsBB, rec);
  Mise_a_jour_Kc_mu();
  const double gH = gijHH_tdt(1, 1);
  // The strain matrix is a member that survives from one call to the next. It is cleared whole,
  // then its single useful term is set before Modules_locaux, which may need eps:eps.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      epsBH_[i][j] = 0.;
  epsBH_[0][0] = epsBB_tdt(1, 1) * gH;
  Modules_locaux(rec, derivees);
  // Multiplying by gH makes the increment mixed, so the modulus applies to a true strain and not
  // to a component that depends on the length of the base vector.
  deps_mixte_ = delta_epsBB(1, 1) * gH;
  dsig_ = M_ * deps_mixte_;
  // Example with gH = 1, a transported stress of 10, M_ = 200 and a strain increment of 0.01:
  // dsig_ is 2 and the stress becomes 12.
  double sig = gH * (sigBH_[0][0] + dsig_);
  bool borne = false;
  // The test is made on the contravariant component; as gH is positive, it has the same sign as
  // the mixed stress. borne is raised only when a value was really replaced, so a stress of
  // exactly 0 still has its ordinary tangent.
  switch (restriction_traction_compression)
  {
    case 0: break;
    case 1: if (sig > 0.) { sig = 0.; borne = true; } break;
    case -1: if (sig < 0.) { sig = 0.; borne = true; } break;
    default:
      KV_ARRET("\n erreur Hypo_hooke1D::" << nom << " "
               << " restriction_traction_compression= " << restriction_traction_compression
               << " ce qui n'est pas exploitable !! ");
  }
  sigHH_tdt.Coor(1, 1) = sig;
  // Trapezoidal rule: the mean of the stresses at t and t+dt times the strain increment. The
  // contravariant stress goes with the covariant strain, so no metric is needed. In the example,
  // with 10 at t, the energy grows by 0.5 * 22 * 0.01 = 0.11.
  energ.ChangeEnergieElastique(energ_t.EnergieElastique() + 0.5 * (sig + sigHH_t(1, 1)) * delta_epsBB(1, 1));
  module_compressibilite = K_ / 3.;
  const double d = 3. * K_ - M_;
  // Shear modulus G = E K / (3 K - E), written with E = M_ and K three times the bulk modulus. M_
  // = 200 and K_ = 400 give 80000 / 1000 = 80. A vanishing denominator yields 0 instead of a
  // division by zero.
  module_cisaillement = std::fabs(d) > ConstMath::trespetit ? M_ * K_ / d : 0.;
  // transverse strains: equal, the volume change being the stress increment over Kc
  if (std::fabs(K_) > ConstMath::trespetit)
    rec.eps22 = rec.eps22_t + 0.5 * (dsig_ / K_ - deps_mixte_);
  else
    rec.eps22 = rec.eps22_t - 0.5 * deps_mixte_;
  // The section deforms alike in both directions. With dsig_ = 2, K_ = 400 and a strain increment
  // of 0.01, each transverse strain changes by 0.5 * (0.005 - 0.01) = -0.0025, that is a Poisson
  // ratio of 0.25. The increment starts from the value at t, so repeated iterations of a step do
  // not add up.
  rec.eps33 = rec.eps22;
  return borne;
}

void Hypo_hooke1D::Calcul_SigmaHH(TenseurHH& sigHH_t, TenseurBB&, DdlElement&, TenseurBB& gijBB_t, TenseurHH& gijHH_t,
                                  BaseB&, BaseH&, TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt,
                                  TenseurHH& gijHH_tdt, Tableau<TenseurBB*>&, double&, double&, TenseurHH& sigHH_tdt,
                                  EnergieMeca& energ, const EnergieMeca& energ_t, double& module_compressibilite,
                                  double& module_cisaillement, const Met_abstraite::Expli_t_tdt&)
{
  // The caller must have made the point's record current beforehand; a null pointer or the record
  // of another law is refused here.
  auto* rec = dynamic_cast<SaveResulLoi_Hypo1D*>(saveResul_en_cours);
  KV_VERIF(rec != nullptr, "\nErreur : pas de conteneur de point d'integration de la loi Hypo_hooke1D !\n"
                               << " Hypo_hooke1D::Calcul_SigmaHH\n");
  Contrainte(*rec, sigHH_t, gijBB_t, gijHH_t, epsBB_tdt, delta_epsBB, gijBB_tdt, gijHH_tdt, false, "Calcul_SigmaHH",
             sigHH_tdt, energ, energ_t, module_compressibilite, module_cisaillement);
  // Called last, once no working tensor is needed any more.
  LibereTenseur();
}

void Hypo_hooke1D::Calcul_DsigmaHH_tdt(TenseurHH& sigHH_t, TenseurBB&, DdlElement& tab_ddl, BaseB&,
                                       TenseurBB& gijBB_t, TenseurHH& gijHH_t, BaseB&, Tableau<BaseB>&, BaseH&,
                                       Tableau<BaseH>&, TenseurBB& epsBB_tdt, Tableau<TenseurBB*>& d_epsBB,
                                       TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt,
                                       Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt, double&,
                                       double&, Vecteur&, TenseurHH& sigHH_tdt, Tableau<TenseurHH*>& d_sigHH,
                                       EnergieMeca& energ, const EnergieMeca& energ_t,
                                       double& module_compressibilite, double& module_cisaillement,
                                       const Met_abstraite::Impli&)
{
  auto* rec = dynamic_cast<SaveResulLoi_Hypo1D*>(saveResul_en_cours);
  KV_VERIF(rec != nullptr, "\nErreur : pas de conteneur de point d'integration de la loi Hypo_hooke1D !\n"
                               << " Hypo_hooke1D::Calcul_DsigmaHH_tdt\n");
  // The number of degrees of freedom comes from the table of metric variations; the element's list
  // must agree with it, and the other tables may be longer but not shorter.
  const int nbddl = d_gijBB_tdt.Taille();
  if (tab_ddl.NbDdl() != nbddl)
    KV_ARRET("\nErreur : le nb de ddl est != de la taille de d_gijBB_tdt  !\n"
             << " Hypo_hooke1D::Calcul_DsigmaHH_tdt\n");
  KV_VERIF(d_epsBB.Taille() >= nbddl && d_gijHH_tdt.Taille() >= nbddl && d_sigHH.Taille() >= nbddl,
           "\nErreur : les tableaux de variations sont plus courts que le nombre de ddl "
               << nbddl << "\n Hypo_hooke1D::Calcul_DsigmaHH_tdt\n");
  // The flag true asks for the derivatives of the moduli as well; dfM_, used further down, relies
  // on it.
  const bool borne = Contrainte(*rec, sigHH_t, gijBB_t, gijHH_t, epsBB_tdt, delta_epsBB, gijBB_tdt, gijHH_tdt, true,
                                "Calcul_DsigmaHH_tdt", sigHH_tdt, energ, energ_t, module_compressibilite,
                                module_cisaillement);
  const double gH = gijHH_tdt(1, 1);
  // Initialised to zero because the loop writes only the first term of dgB and dgH, while the
  // matrices are passed whole to Variation_transport.
  Mat dgB{}, dgH{}, dS{};
  for (int i = 1; i <= nbddl; ++i)
  {
    // a clamped stress does not move with the degrees of freedom
    if (borne)
    {
      d_sigHH(i)->Coor(1, 1) = 0.;
      continue;
    }
    const double dG = (*d_gijHH_tdt(i))(1, 1), deps = (*d_epsBB(i))(1, 1);
    dgB[0][0] = (*d_gijBB_tdt(i))(1, 1);
    dgH[0][0] = dG;
    // Product rule on the mixed increment. The strain at t is fixed, so the variation of the
    // strain at t+dt is also that of the increment.
    const double ddeps = deps * gH + delta_epsBB(1, 1) * dG;
    Variation_transport(1, dS, dgB, dgH);
    // Two effects: the transported stress moves with the metric, and the increment moves with the
    // strain, at constant modulus.
    double dsig = dS[0][0] + M_ * ddeps;
    if (mu_IIeps != nullptr)
    {
      // With a multiplier function of eps:eps the modulus moves too. The invariant is the square
      // of the mixed strain, so its variation is twice the strain times its own variation; dfM_ *
      // mu then converts it into a variation of M_.
      const double deps_BH = epsBB_tdt(1, 1) * dG + deps * gH;
      const double dII = 2. * deps_BH * epsBH_[0][0];
      dsig += dfM_ * mu * dII * deps_mixte_;
    }
    // Product rule on gH times the mixed stress, matching the way Contrainte forms the stress. If
    // that expression changes, this one must follow, or the tangent no longer agrees with the
    // stress.
    d_sigHH(i)->Coor(1, 1) = dG * (sigBH_[0][0] + dsig_) + gH * dsig;
  }
  LibereTenseur();
}

void Hypo_hooke1D::Calcul_dsigma_deps(bool, TenseurHH&, TenseurBB&, TenseurBB&, TenseurBB&, double&, double&,
                                      TenseurHH&, TenseurHHHH&, EnergieMeca&, const EnergieMeca&, double&, double&,
                                      const Met_abstraite::Umat_cont&)
{
  std::cout << "\n ***** la loi Hypo_hooke1D::Calcul_dsigma_deps ( "
            << " n'est pas encore finalisee !! " << std::flush;
  Sortie(1);
}
