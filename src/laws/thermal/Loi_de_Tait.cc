/*
 * Evaluates the Tait equation of state at a point and derives the linear expansion and
 * compressibility from it, with conductivity and heat capacity constant or taken from a
 * temperature curve. Cal_donnees_thermiques sets temperature_courante, lets Calcul_diff_valeurs
 * fill the result members, then passes them to the caller, plus a crystallinity when loi_crista
 * exists. With prepa_sortie_post set, it also stores pressure and temperature in the point's
 * record, from which Grandeur_particuliere redoes the calculation. The result members belong to
 * the law, not to a point, so they describe the last evaluation only.
 */
#include "laws/thermal/Loi_de_Tait.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "laws/framework/VerifCoefLoi.h"
#include "functions/courbes/Courbe1D.h"
#include "kinematics/Deformation.h"
#include "quantities/Grandeur_scalaire.h"

namespace {

using Textes = CompThermoPhysiqueAbstraite::TextesParametre;

const double C_Tait = 0.0894;  // universal constant of the Tait equation

// Keywords and messages that the base class helpers use to read, print and save lambda. The
// strings are matched to the fields of Textes by position, so their order must not change. The
// static object is built once and lives on, which makes returning a reference valid.
const Textes& T_lambda_Tait()
{
  static const Textes t{"lambda=",
                        "lambda_thermo_dependant_",
                        "\n erreur en lecture de la conductivite, on attendait le mot cle lambda=",
                        "**erreur5** Loi_de_Tait::LectureDonneesParticulieres (... ",
                        "\n erreur en lecture de la thermodependance, on aurait du lire le mot cle lambda_thermo_dependant_",
                        "**erreur6** Loi_de_Tait::LectureDonneesParticulieres (... ",
                        "\n  lambda= ",
                        " fonction_lambda_temperature ",
                        " conductivite thermo dependante ",
                        " courbe lambda=f(T): ",
                        " conductivite lambda= "};
  return t;
}
// Same layout as T_lambda_Tait, for the heat capacity.
const Textes& T_cp_Tait()
{
  static const Textes t{"cp=",
                        "cp_thermo_dependant_",
                        "\n erreur en lecture de la capacite calorifique, on attendait le mot cle cp=",
                        "**erreur7** Loi_de_Tait::LectureDonneesParticulieres (... ",
                        "\n erreur en lecture de la thermodependance, on aurait du lire le mot cle cp_thermo_dependant_",
                        "**erreur8** Loi_de_Tait::LectureDonneesParticulieres (... ",
                        "\n  cp= ",
                        " fonction_cp_temperature ",
                        " capacite calorifique thermo dependante ",
                        " courbe cp=f(T): ",
                        " capacite calorifique cp= "};
  return t;
}

// Gives access to the number stored inside tq, so writing through the result changes the list
// entry itself. Returns null when the quantity is not a double scalar, and the caller must test
// for that.
double* ValeurTait(TypeQuelconque& tq)
{
  Grandeur_scalaire_double* g = dynamic_cast<Grandeur_scalaire_double*>(tq.Grandeur_pointee());
  return g != nullptr ? g->ConteneurDouble() : nullptr;
}

// Reads a record of n "label value" pairs into the coefficients; a wrong label prints the
// message and what was read, then the tag, and throws.
void Lit_coefficients(UtilLecture* entreePrinc, int n, const char* const* labels, double* const* coef,
                      const char* message, const char* tag)
{
  // These sizes limit n to 5, the length of the longest record (b5 to b9).
  std::string lu[5];
  double val[5] = {0., 0., 0., 0., 0.};
  bool ok = true;
  for (int i = 0; i < n; ++i)
  {
    *(entreePrinc->flot_donnee) >> lu[i] >> val[i];
    // Reading goes on after a wrong label so that the error message can show the whole record.
    ok = ok && lu[i] == labels[i];
  }
  // a value missing or that is no number is a wrong record too
  ok = ok && !entreePrinc->flot_donnee->fail();
  // The loop stops at the first infinite or NaN value, because ok is part of its condition.
  for (int i = 0; ok && i < n; ++i)
    ok = std::isfinite(val[i]);
  if (!ok)
  {
    std::cout << message << "  on a lue ";
    for (int i = 0; i < n; ++i)
      std::cout << lu[i] << " " << val[i] << " ";
    entreePrinc->MessageBuffer(tag);
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  // Values are copied only once the whole record is accepted; a refused record leaves the
  // coefficients as they were.
  for (int i = 0; i < n; ++i)
    *coef[i] = val[i];
}

}  // namespace

// ------------------------------------------------------------------ record of a point

const Loi_iso_thermo::SaveResul_Loi_iso_thermo::Textes& Loi_de_Tait::SaveResul_Loi_de_Tait::Txt() const
{
  static const Textes t{"\n S_R_LoiTait  ", "S_R_LoiTait",
                        "\n erreur en lecture du conteneur pour la loi thermo physique de Tait",
                        " \n Loi_de_Tait::SaveResul_Loi_de_Tait::Lecture_base_info(..", "\n S_R_LoiTait ",
                        " cristalinite : "};
  return t;
}

// ------------------------------------------------------------------ the law

Loi_de_Tait::Loi_de_Tait() : CompThermoPhysiqueAbstraite(LOI_DE_TAIT, CAT_THERMO_PHYSIQUE, 4) {}

// The crystallinity law is duplicated through New_Cristalinite instead of copying its pointer.
// Each law deletes its own in the destructor, so a shared pointer would be deleted twice.
Loi_de_Tait::Loi_de_Tait(const Loi_de_Tait& a)
  : CompThermoPhysiqueAbstraite(a),
    alphaT(a.alphaT),
    compressibilite(a.compressibilite),
    lambda(a.lambda),
    fct_lambda(a.fct_lambda),
    cp(a.cp),
    fct_cp(a.fct_cp),
    b1s(a.b1s), b2s(a.b2s), b3s(a.b3s), b4s(a.b4s),
    b1m(a.b1m), b2m(a.b2m), b3m(a.b3m), b4m(a.b4m),
    b5(a.b5), b6(a.b6), b7(a.b7), b8(a.b8), b9(a.b9),
    type_de_calcul(a.type_de_calcul),
    loi_crista(a.loi_crista != nullptr ? CristaliniteAbstraite::New_Cristalinite(*a.loi_crista) : nullptr),
    prepa_sortie_post(a.prepa_sortie_post)
{
}

Loi_de_Tait::~Loi_de_Tait() { delete loi_crista; }

// Chooses what a point has to remember. A crystallinity law needs its own history, so a record is
// made whether or not output is wanted. Without one, a record exists only for post-processing.
// Otherwise null is returned, and the methods that receive the record have to accept null.
CompThermoPhysiqueAbstraite::SaveResul* Loi_de_Tait::New_et_Initialise()
{
  if (loi_crista != nullptr)
    return new SaveResul_Loi_de_Tait(true, loi_crista->New_et_Initialise());
  if (prepa_sortie_post)
    return new SaveResul_Loi_de_Tait(true, nullptr);
  return nullptr;
}

Loi_de_Tait::SaveTait* Loi_de_Tait::Save(SaveResul* saveTP) const
{
  SaveTait* s = dynamic_cast<SaveTait*>(saveTP);
  // dynamic_cast gives null both for a null pointer and for a record of another type. Only the
  // second is an error, hence the test on saveTP as well.
  KV_VERIF(s != nullptr || saveTP == nullptr, "\n erreur: le point n'a pas un conteneur de la loi LOI_DE_TAIT "
                                                  << "\n Loi_de_Tait::Save(...");
  return s;
}

void Loi_de_Tait::AfficheDataSpecif(std::ostream& sort, SaveResul* saveTP) const
{
  if (const SaveTait* s = Save(saveTP))
    s->Affiche(sort);
}

// Works at temperature_courante, which the caller must set first, and at a pressure P. Ttrans and
// Vspe are returned through the arguments, while alphaT, compressibilite and, if they have curves,
// lambda and cp are left in the members.
void Loi_de_Tait::Calcul_diff_valeurs(double P, double& Ttrans, double& Vspe)
{
  const double T = temperature_courante;
  const double delta = T - b5;
  // The transition temperature shifts linearly with pressure. With b5 = 400, b6 = 1e-7 and P =
  // 1e8, Ttrans is 410, so a point at T = 405 is solid although it lies above b5. At T = Ttrans
  // exactly, the melt branch applies.
  Ttrans = b5 + b6 * P;
  double V0, dV0, B, dB, Vt = 0., dVt_dT = 0., dVt_dP = 0.;
  if (T < Ttrans)
  {
    V0 = b1s + b2s * delta;
    dV0 = b2s;
    B = b3s * std::exp(-b4s * delta);
    // Derivative of the exponential just computed; it is needed for dV/dT below.
    dB = -b4s * B;
    // This extra volume exists only in the solid. In the melt, Vt and its two derivatives keep
    // their initial 0, so the common formulas below serve both branches.
    Vt = b7 * std::exp(-b8 * delta - b9 * P);
    dVt_dT = -b8 * Vt;
    dVt_dP = -b9 * Vt;
  }
  else
  {
    V0 = b1m + b2m * delta;
    dV0 = b2m;
    B = b3m * std::exp(-b4m * delta);
    dB = -b4m * B;
  }
  // Must come before the division by B on the next step.
  KV_VERIF(std::fabs(B) > ConstMath::trespetit, "\n erreur le coef B(T) de la loi de Tait est egal a zero "
                                                    << B << " il y aura des divisions par zero donc arret ! ");
  const double x = 1. + P / B;
  // The logarithm needs a positive argument. With B = 2e8 and P = 1e8, x is 1.5; a negative B with
  // P larger than its magnitude would give x below zero.
  KV_VERIF(x > 0., "\n erreur dans la loi de Tait 1.+P/bT est <= a zero "
                       << x << " on ne peut pas calculer son log donc arret ! "
                       << " P= " << P << ", bT= " << B);
  KV_VERIF(std::fabs(x) > ConstMath::trespetit, "\n erreur dans la loi de Tait 1.+P/bT est nulle  "
                                                    << x << " il y aura des divisions par zero donc arret ! ");
  // At P = 0, x is 1 and the logarithm is 0, so Vspe reduces to V0 + Vt.
  const double un_moins_Clnx = 1. - C_Tait * std::log(x);
  Vspe = V0 * un_moins_Clnx + Vt;
  KV_VERIF(std::fabs(Vspe) > ConstMath::trespetit, "\n erreur dans la loi de Tait le volume specifique est nulle  "
                                                       << Vspe << " il y aura des divisions par zero donc arret ! ");
  // dV/dT: d(ln x)/dT = -P B'/(x B^2)
  const double dV_dT = un_moins_Clnx * dV0 + dVt_dT + C_Tait * V0 * P * dB / (x * B * B);
  // For an isotropic material the linear expansion is one third of the volume expansion: dV/dT =
  // 6e-4 with Vspe = 1 gives alphaT = 2e-4.
  alphaT = dV_dT / (3. * Vspe);
  // A curve overwrites the member at each evaluation; without one the constant that was read stays
  // in place.
  if (fct_lambda)
    lambda = fct_lambda->Valeur(T);
  if (fct_cp)
    cp = fct_cp->Valeur(T);
  // P + B equals x * B, so the first term is the pressure derivative of V0 * (1 - C ln x). With P
  // = 2 and B = 2, x is 2 and both forms give 4. The solid adds dVt/dP, which is negative for
  // positive b7 and b9 and so raises the compressibility.
  compressibilite = -(-C_Tait * V0 / (P + B) + dVt_dP) / V0;
}

void Loi_de_Tait::Calcul_DfluxH_tdt(const double&, PtIntegThermiInterne&, const double&, DdlElement&,
                                    const Deformation&, Tableau<CoordonneeB>&, Tableau<CoordonneeH>&, ThermoDonnee&,
                                    EnergieThermi&, const EnergieThermi&, const Met_abstraite::Impli&)
{
  KV_ARRET("\n *** erreur, methode non implantee actuellement: "
           << "\n Loi_de_Tait::Calcul_DfluxH_tdt(.. ");
}

// Entry point for one integration point. The temperature must be interpolated before
// Calcul_diff_valeurs runs, and the results must be handed over before another point is evaluated,
// since that overwrites the members.
void Loi_de_Tait::Cal_donnees_thermiques(const double& pression_t, SaveResul* saveTP, const Deformation& def,
                                         const double& pression_tdt, Enum_dure temps,
                                         ThermoDonnee& donnees_thermiques)
{
  saveResul_en_cours = saveTP;
  temperature_courante = def.DonneeInterpoleeScalaire(TEMP, temps);
  const double T = temperature_courante;
  SaveTait* save = Save(saveTP);
  // The temperature at the start of the step is interpolated only for a crystallinity law
  // evaluated at TEMPS_tdt. In the other cases the current temperature stands in for it.
  double T_t = T;
  if (loi_crista != nullptr && temps == TEMPS_tdt)
    T_t = def.DonneeInterpoleeScalaire(TEMP, TEMPS_t);
  // a point in tension counts as free of pressure
  const double P = pression_tdt < 0. ? 0. : pression_tdt;
  double Ttrans = 0., Vspe = 0.;
  Calcul_diff_valeurs(P, Ttrans, Vspe);
  double X = 0.;
  if (loi_crista != nullptr)
  {
    // The crystallinity history is kept in the point's record, so a null record, acceptable
    // elsewhere, is refused here before save is dereferenced.
    KV_VERIF(save != nullptr, "\n erreur: le point n'a pas de conteneur pour la cristalinite "
                                  << "\n Loi_de_Tait::Cal_donnees_thermiques(...");
    X = loi_crista->Cristalinite(pression_t, T_t, save->save_crista, P, T, temps);
  }
  donnees_thermiques.ChangeAlphaTLambdaCp(alphaT, lambda, cp);
  donnees_thermiques.ChangeCompressibilite(compressibilite);
  if (loi_crista != nullptr)
    donnees_thermiques.ChangeTauxCrista(X);
  // Only the two inputs are kept, not the results. P is the value after negative pressures were
  // replaced by 0, so post-processing starts from the same state as this calculation.
  if (prepa_sortie_post && save != nullptr && save->stock_para != nullptr)
  {
    save->stock_para->pression = P;
    save->stock_para->temperature = T;
  }
}

// Announces the quantities that Grandeur_particuliere can fill. An entry added here needs a
// matching case there, and both depend on prepa_sortie_post. Crystallinity is offered only when a
// law for it exists.
void Loi_de_Tait::ListeGrandeurs_particulieres(bool, List_io<TypeQuelconque>& liTQ) const
{
  if (!prepa_sortie_post)
    return;
  const Grandeur_scalaire_double g;
  for (EnumTypeQuelconque e : {TEMPERATURE_LOI_THERMO_PHYSIQUE, PRESSION_LOI_THERMO_PHYSIQUE, TEMPERATURE_TRANSITION,
                               VOLUME_SPECIFIQUE, COEFF_DILATATION_LINEAIRE, CONDUCTIVITE, CAPACITE_CALORIFIQUE,
                               COEFF_COMPRESSIBILITE})
    liTQ.push_back(TypeQuelconque(e, Type_ddl(), g));
  if (loi_crista != nullptr)
    liTQ.push_back(TypeQuelconque(CRISTALINITE, Type_ddl(), g));
}

// Fills the entries of liTQ from the pressure and temperature stored by Cal_donnees_thermiques. It
// leaves the list untouched if output is off or the point has no stored state. Evaluating the
// equation here also overwrites temperature_courante and the result members of the law.
void Loi_de_Tait::Grandeur_particuliere(bool, List_io<TypeQuelconque>& liTQ, SaveResul* saveTP, std::list<int>&)
{
  if (!prepa_sortie_post)
    return;
  SaveTait* save = Save(saveTP);
  if (save == nullptr || save->stock_para == nullptr)
    return;
  const double P = save->stock_para->pression;
  const double T = save->stock_para->temperature;
  double Ttrans = 0., Vspe = 0.;
  bool calcule = false;
  for (TypeQuelconque& tq : liTQ)
  {
    // Entries that carry a name of their own are passed over; only those identified by the
    // enumeration alone are filled.
    if (!tq.EnuTypeQuelconque().Nom_vide())
      continue;
    double* v = ValeurTait(tq);
    if (v == nullptr)
      continue;
    const EnumTypeQuelconque e = tq.EnuTypeQuelconque().EnumTQ();
    switch (e)
    {
      case TEMPERATURE_LOI_THERMO_PHYSIQUE: *v = T; break;
      case PRESSION_LOI_THERMO_PHYSIQUE: *v = P; break;
      case TEMPERATURE_TRANSITION:
      case VOLUME_SPECIFIQUE:
      case COEFF_DILATATION_LINEAIRE:
      case CONDUCTIVITE:
      case CAPACITE_CALORIFIQUE:
      case COEFF_COMPRESSIBILITE:
        // The six quantities above come from one evaluation, done at the first of them met in the
        // list and reused for the rest. A list asking only for pressure and temperature costs no
        // evaluation.
        if (!calcule)
        {
          // Calcul_diff_valeurs takes its temperature from this member, not from an argument, so
          // it has to be set first.
          temperature_courante = T;
          Calcul_diff_valeurs(P, Ttrans, Vspe);
          calcule = true;
        }
        *v = (e == TEMPERATURE_TRANSITION)      ? Ttrans
             : (e == VOLUME_SPECIFIQUE)         ? Vspe
             : (e == COEFF_DILATATION_LINEAIRE) ? alphaT
             : (e == CONDUCTIVITE)              ? lambda
             : (e == CAPACITE_CALORIFIQUE)      ? cp
                                                : compressibilite;
        break;
      case CRISTALINITE:
        // This overload works from the point's record with the stored P and T, without the values
        // at the start of the step.
        if (loi_crista != nullptr)
          *v = loi_crista->Cristalinite(save->save_crista, P, T);
        break;
      // Quantities this law does not know keep the value they had.
      default: break;
    }
  }
}

// ------------------------------------------------------------------ reading, printing

void Loi_de_Tait::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                              LesFonctions_nD& lesFonctionsnD)
{
  // The data are read in a fixed order: the keyword coefficients_bi, one record each for the
  // solid, the melt and b5 to b9, then lambda and cp, the optional prepa_sortie_post, the optional
  // crystallinity part and the closing keyword. NouvelleDonnee moves on to the next record between
  // them.
  const char* fin = "fin_loi_tait";
  std::string mot;
  *(entreePrinc->flot_donnee) >> mot;
  if (mot != "coefficients_bi")
  {
    std::cout << "\n erreur en lecture des coefficients bi, on attendait le mot cle coefficients_bi"
              << " et on a lue " << mot;
    entreePrinc->MessageBuffer("**erreur1** Loi_de_Tait::LectureDonneesParticulieres (... ");
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  VerifCoefLoi::Fin_du_record(*entreePrinc, LOI_DE_TAIT, {}, {}, mot);
  entreePrinc->NouvelleDonnee();
  {
    const char* const labels[] = {"b1s=", "b2s=", "b3s=", "b4s="};
    double* const coef[] = {&b1s, &b2s, &b3s, &b4s};
    Lit_coefficients(entreePrinc, 4, labels, coef,
                     "\n erreur en lecture des coefficients bis,  un des labels de coefficients n'est pas correcte,",
                     "**erreur2** Loi_de_Tait::LectureDonneesParticulieres (... ");
    VerifCoefLoi::Fin_du_record(*entreePrinc, LOI_DE_TAIT, {}, {}, "b4s= et sa valeur");
  }
  entreePrinc->NouvelleDonnee();
  {
    const char* const labels[] = {"b1m=", "b2m=", "b3m=", "b4m="};
    double* const coef[] = {&b1m, &b2m, &b3m, &b4m};
    Lit_coefficients(entreePrinc, 4, labels, coef,
                     "\n erreur en lecture des coefficients bim,  un des labels de coefficients n'est pas correcte,",
                     "**erreur3** Loi_de_Tait::LectureDonneesParticulieres (... ");
    VerifCoefLoi::Fin_du_record(*entreePrinc, LOI_DE_TAIT, {}, {}, "b4m= et sa valeur");
  }
  entreePrinc->NouvelleDonnee();
  {
    const char* const labels[] = {"b5=", "b6=", "b7=", "b8=", "b9="};
    double* const coef[] = {&b5, &b6, &b7, &b8, &b9};
    Lit_coefficients(entreePrinc, 5, labels, coef,
                     "\n erreur2 en lecture des coefficients bi,  un des labels de coefficients n'est pas correcte,",
                     "**erreur4** Loi_de_Tait::LectureDonneesParticulieres (... ");
    VerifCoefLoi::Fin_du_record(*entreePrinc, LOI_DE_TAIT, {}, {}, "b9= et sa valeur");
  }
  entreePrinc->NouvelleDonnee();
  Lecture_parametre(entreePrinc, lesCourbes1D, T_lambda_Tait(), lambda, fct_lambda);
  const bool cp_courbe = Lecture_parametre(entreePrinc, lesCourbes1D, T_cp_Tait(), cp, fct_cp);
  // The keyword is looked for first, so the loop that skips words up to it runs only when it is
  // present. The test on fail() ends that loop if the stream gives out.
  const bool prepa_lu = Contient(entreePrinc, "prepa_sortie_post=");
  if (prepa_lu)
  {
    int prepa = -1;
    do
    {
      *(entreePrinc->flot_donnee) >> mot;
    } while (!entreePrinc->flot_donnee->fail() && mot != "prepa_sortie_post=");
    *(entreePrinc->flot_donnee) >> prepa;
    // The stream state is tested along with the value, because a failed read may leave 0 in prepa,
    // which would pass as a valid answer.
    if (entreePrinc->flot_donnee->fail() || (prepa != 0 && prepa != 1))
    {
      std::cout << "\n erreur en lecture de prepa_sortie_post= , on attendait 0 ou 1 ";
      entreePrinc->MessageBuffer("** lecture de prepa_sortie_post= Loi_de_Tait::LectureDonneesParticulieres (... ");
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    prepa_sortie_post = (prepa == 1);
  }
  // A curve given for cp ends its own line, so the end of the record is checked after a plain cp
  // value or after prepa_sortie_post.
  if (!cp_courbe || prepa_lu)
    VerifCoefLoi::Fin_du_record(*entreePrinc, LOI_DE_TAIT, {}, {},
                                prepa_lu ? "prepa_sortie_post= et sa valeur" : "cp= et sa valeur");
  entreePrinc->NouvelleDonnee();
  // The crystallinity part is optional. Lecture_crista receives the closing keyword and fills
  // type_de_calcul and loi_crista, which this law then owns.
  if (Contient(entreePrinc, "type_de_calcul_="))
    Lecture_crista(entreePrinc, lesCourbes1D, lesFonctionsnD, fin, type_de_calcul, loi_crista);
  if (!Contient(entreePrinc, fin))
  {
    std::cout << "\n erreur on ne trouve pas le mot cle fin_loi_tait, verifiez les donnes de la loi !";
    entreePrinc->MessageBuffer("**erreur9** Loi_de_Tait::LectureDonneesParticulieres (... ");
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  VerifCoefLoi::Apres_le_mot_cle(*entreePrinc, LOI_DE_TAIT, fin);
  entreePrinc->NouvelleDonnee();
}

void Loi_de_Tait::Affiche() const
{
  std::cout << " \n loi de comportement thermique isotrope avec le comportement d'etat de Tait "
            << "\n b1s= " << b1s << " b2s= " << b2s << " b3s= " << b3s << " b4s= " << b4s
            << "\n b1m= " << b1m << " b2m= " << b2m << " b3m= " << b3m << " b4m= " << b4m
            << "\n b5= " << b5 << " b6= " << b6 << " b7= " << b7 << " b8= " << b8 << " b9= " << b9 << " \n";
  Affiche_parametre(T_lambda_Tait(), lambda, fct_lambda);
  Affiche_parametre(T_cp_Tait(), cp, fct_cp);
  std::cout << " \n prepa_sortie_post=" << prepa_sortie_post;
  if (type_de_calcul != 0)
  {
    std::cout << "\n calcul avec cristalinite: type_de_calcul= " << type_de_calcul;
    if (loi_crista != nullptr)
      loi_crista->Affiche();
  }
}

void Loi_de_Tait::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::cout << "\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  // The question is asked before the output stream is tested, so it appears even when there is
  // nowhere to write the example.
  const std::string rep = lect_return_defaut(false, "o");
  std::ofstream* sort = entreePrinc.Commande_pointInfo();
  if (sort == nullptr)
    return;
  // A zero conductivity or capacity would make a poor example, so a value is put in its place.
  // This changes the members of this object, not just the text.
  if (lambda == 0.) lambda = 10.;
  if (cp == 0.) cp = 1.;
  const std::streamsize precision = sort->precision(8);
  *sort << "\n#-------- debut cas d'une loi thermo physique  --------"
        << "\n \n poly_therm2       LOI_DE_TAIT  "
        << "\n#.........................................................................."
        << "\n#  volume specifique: V = V0(T) * (1 - C * ln(1 + P/B(T))) + Vt(T,P)"
        << "\n#  C = 0.0894, Ttrans = b5 + b6 * P "
        << "\n#  T < Ttrans (solide): V0 = b1s + b2s*(T-b5), B = b3s*exp(-b4s*(T-b5)),"
        << "\n#                       Vt = b7*exp(-b8*(T-b5) - b9*P)"
        << "\n#  T >= Ttrans (fondu): V0 = b1m + b2m*(T-b5), B = b3m*exp(-b4m*(T-b5)), Vt = 0"
        << "\n#  alphaT = (dV/dT)/(3 V),  compressibilite = -(dV/dP)/V0 "
        << "\n#.........................................................................."
        << "\n   coefficients_bi "
        << "\n   b1s= " << b1s << " b2s= " << b2s << " b3s= " << b3s << " b4s= " << b4s
        << "\n   b1m= " << b1m << " b2m= " << b2m << " b3m= " << b3m << " b4m= " << b4m
        << "\n   b5= " << b5 << " b6= " << b6 << " b7= " << b7 << " b8= " << b8 << " b9= " << b9
        << "\n   lambda= " << lambda << "  cp= " << cp;
  // The answers o, O and 0 give the short example; anything else adds the notes on curves, output
  // and crystallinity.
  if (rep != "o" && rep != "O" && rep != "0")
  {
    *sort << "\n# lambda et cp peuvent dependre de la temperature: on remplace alors leur valeur par le mot"
          << "\n# cle lambda_thermo_dependant_ (ou cp_thermo_dependant_) suivi du nom d'une courbe de charge"
          << "\n# ou de la courbe elle meme, qui termine alors sa ligne, ex:"
          << "\n#   lambda= lambda_thermo_dependant_ courbe1 "
          << "\n#   cp= 1.5 "
          << "\n# prepa_sortie_post= 1 (a la suite de cp ou sur la ligne qui suit) garde la pression et la"
          << "\n# temperature a chaque point pour le post-traitement (0 par defaut)"
          << "\n# type_de_calcul_= 1 Cristalinite_= HOFFMAN (ou HOFFMAN2) sur la ligne qui suit, puis les"
          << "\n# donnees de la loi de cristalinite, ajoute le calcul du taux de cristalinite";
  }
  sort->precision(precision);
  // The crystallinity example is written before fin_loi_tait because the reader expects that part
  // ahead of the closing keyword.
  if (loi_crista != nullptr)
    loi_crista->Info_commande_LoisCrista(entreePrinc);
  *sort << "\n         fin_loi_tait        \n ";
}

// ------------------------------------------------------------------ restart

void Loi_de_Tait::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  if (cas != 1)
    return;
  const std::streamsize precision = sort.precision(ParaGlob::NbdigdoCA());
  sort << " LOI_DE_TAIT "
       << "\n b1s= " << b1s << " b2s= " << b2s << " b3s= " << b3s << " b4s= " << b4s << " "
       << "\n b1m= " << b1m << " b2m= " << b2m << " b3m= " << b3m << " b4m= " << b4m << " "
       << "\n b5= " << b5 << " b6= " << b6 << " b7= " << b7 << " b8= " << b8 << " b9= " << b9 << " \n";
  Ecrit_parametre(sort, cas, T_lambda_Tait(), lambda, fct_lambda);
  Ecrit_parametre(sort, cas, T_cp_Tait(), cp, fct_cp);
  Ecrit_crista(sort, cas, prepa_sortie_post, type_de_calcul, loi_crista);
  sort.precision(precision);
}

void Loi_de_Tait::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences&, LesCourbes1D& lesCourbes1D,
                                        LesFonctions_nD& lesFonctionsnD)
{
  if (cas != 1)
    return;
  std::string nom;
  ent >> nom;
  KV_VERIF(nom == "LOI_DE_TAIT", "\n erreur en lecture de la loi : LOI_DE_TAIT, on attendait le mot cle : LOI_DE_TAIT "
                                     << "\n Loi_de_Tait::Lecture_base_info_loi(...");
  // Same order as in Ecriture_base_info_loi. The labels are not compared, only quoted in the error
  // message, so position alone decides which coefficient receives a value.
  double* const coef[] = {&b1s, &b2s, &b3s, &b4s, &b1m, &b2m, &b3m, &b4m, &b5, &b6, &b7, &b8, &b9};
  for (double* c : coef)
  {
    // Reading into a local value keeps an unreadable or infinite number out of the coefficient.
    double v = 0.;
    ent >> nom >> v;
    KV_VERIF(!ent.fail() && std::isfinite(v), "\n erreur en lecture de la loi : LOI_DE_TAIT, coefficient illisible "
                                                  << nom << "\n Loi_de_Tait::Lecture_base_info_loi(...");
    *c = v;
  }
  bool courbe = Lit_parametre(ent, cas, lesCourbes1D, lambda, fct_lambda);
  // The call stands to the left of || so that it is carried out in every case. With courbe first,
  // a curve for lambda would short-circuit it, and the cp data would stay unread in the stream.
  courbe = Lit_parametre(ent, cas, lesCourbes1D, cp, fct_cp) || courbe;
  // The law counts as temperature dependent as soon as one of the two parameters has a curve.
  thermo_dependant = courbe;
  Lit_crista(ent, cas, lesCourbes1D, lesFonctionsnD, prepa_sortie_post, type_de_calcul, loi_crista);
}
