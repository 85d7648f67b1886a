/*
 * Computes the thermal data of an isotropic material at one integration point and turns a
 * temperature gradient into a heat flux with its variations. Cal_donnees_thermiques interpolates
 * the temperature, refreshes the parameters that have a curve and hands them to the ThermoDonnee;
 * Flux_tdt runs it first, then Calcul_flux, because the flux needs the conductivity and its slope
 * at that same temperature. The current temperature, the current record and the parameter values
 * are members of the law, so they describe the last point treated, while what must outlive a point
 * sits in its SaveResul_Loi_iso_thermo. The restart reader and writer go through the parameters in
 * one common order.
 */
#include "laws/thermal/Loi_iso_thermo.h"

#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>

#include "enums/Enum_crista.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "kinematics/Deformation.h"
#include "laws/framework/VerifCoefLoi.h"
#include "points/PtIntegThermiInterne.h"
#include "quantities/Grandeur_scalaire.h"
#include "tensors/ordre2/TenseurHH.h"

namespace {

using Textes = CompThermoPhysiqueAbstraite::TextesParametre;

// The strings are positional: the input keyword, the keyword announcing a curve, two pairs of
// error texts, then the labels for printing. Reading, display and restart writing all receive this
// same table, so a string inserted or swapped here shifts the meaning for all of them.
const Textes& T_alphaT()
{
  static const Textes t{"alphaT=",
                        "alphaT_thermo_dependant_",
                        "\n erreur en lecture du coefficient de dilatation, on attendait le mot cle alphaT=",
                        "**erreur1** Loi_iso_thermo::LectureDonneesParticulieres (... ",
                        "\n erreur en lecture de la thermodependance, on aurait du lire le mot cle alphaT_thermo_dependant_",
                        "**erreur2** Loi_iso_thermo::LectureDonneesParticulieres (... ",
                        "\n  alphaT= ",
                        " fonction_alphaT_temperature ",
                        " coefficient de dilatation thermo dependant ",
                        " courbe alphaT=f(T): ",
                        " coefficient de dilatation  alphaT = "};
  return t;
}
// Laid out position by position like T_alphaT; only the wording and the error numbers change.
const Textes& T_lambda()
{
  static const Textes t{"lambda=",
                        "lambda_thermo_dependant_",
                        "\n erreur en lecture de la conductivite, on attendait le mot cle lambda=",
                        "**erreur3** Loi_iso_thermo::LectureDonneesParticulieres (... ",
                        "\n erreur en lecture de la thermodependance, on aurait du lire le mot cle lambda_thermo_dependant_",
                        "**erreur4** Loi_iso_thermo::LectureDonneesParticulieres (... ",
                        "\n  lambda= ",
                        " fonction_lambda_temperature ",
                        " conductivite thermo dependante ",
                        " courbe lambda=f(T): ",
                        " conductivite lambda= "};
  return t;
}
const Textes& T_cp()
{
  static const Textes t{"cp=",
                        "cp_thermo_dependant_",
                        "\n erreur en lecture de la capacite calorifique, on attendait le mot cle cp=",
                        "**erreur5** Loi_iso_thermo::LectureDonneesParticulieres (... ",
                        "\n erreur en lecture de la thermodependance, on aurait du lire le mot cle cp_thermo_dependant_",
                        "**erreur6** Loi_iso_thermo::LectureDonneesParticulieres (... ",
                        "\n  cp= ",
                        " fonction_cp_temperature ",
                        " capacite calorifique thermo dependante ",
                        " courbe cp=f(T): ",
                        " capacite calorifique cp= "};
  return t;
}
const Textes& T_compressibilite()
{
  // The first keyword is also spelled out in LectureDonneesParticulieres, which searches the
  // record for it because this parameter may be absent. Both spellings have to stay identical.
  static const Textes t{
      "compressibilite=",
      "compressibilite_thermo_dependant_",
      "\n erreur en lecture de la compressibilite, on attendait le mot cle compressibilite=",
      "**erreur7** Loi_iso_thermo::LectureDonneesParticulieres (... ",
      "\n erreur en lecture de la thermodependance, on aurait du lire le mot cle compressibilite_thermo_dependant_",
      "**erreur8** Loi_iso_thermo::LectureDonneesParticulieres (... ",
      "\n  compressibilite= ",
      " fonction_compressibilite_temperature ",
      " compressibilite thermo dependante ",
      " courbe compressibilite=f(T): ",
      " compressibilite= "};
  return t;
}

// The scalar value carried by a quantity (null when it carries another kind).
double* Valeur(TypeQuelconque& tq)
{
  // A cast on the pointer yields null for another kind of quantity instead of throwing. The
  // pointer returned aims inside the quantity, so writing through it fills the list entry itself.
  Grandeur_scalaire_double* g = dynamic_cast<Grandeur_scalaire_double*>(tq.Grandeur_pointee());
  return g != nullptr ? g->ConteneurDouble() : nullptr;
}

}  // namespace

// ------------------------------------------------------------------ record of a point

Loi_iso_thermo::SaveResul_Loi_iso_thermo::SaveResul_Loi_iso_thermo(bool avec_stock,
                                                                   CristaliniteAbstraite::SaveCrista* crista)
  : stock_para(avec_stock ? new StockParaInt() : nullptr), save_crista(crista)
{
}

// Each part is cloned because the destructor deletes both pointers: two records sharing one part
// would delete it twice. A null part stays null in the copy.
Loi_iso_thermo::SaveResul_Loi_iso_thermo::SaveResul_Loi_iso_thermo(const SaveResul_Loi_iso_thermo& a)
  : SaveResul(a),
    stock_para(a.stock_para != nullptr ? new StockParaInt(*a.stock_para) : nullptr),
    save_crista(a.save_crista != nullptr ? a.save_crista->Nevez_SaveCrista() : nullptr)
{
}

Loi_iso_thermo::SaveResul_Loi_iso_thermo::~SaveResul_Loi_iso_thermo()
{
  // Either pointer may be null here, and delete on null does nothing.
  delete stock_para;
  delete save_crista;
}

// Assignment through the base type. The cast accepts this class and those derived from it, so a
// record that differs only by its texts passes too; a record of an unrelated law stops the run.
CompThermoPhysiqueAbstraite::SaveResul& Loi_iso_thermo::SaveResul_Loi_iso_thermo::operator=(const SaveResul& a)
{
  const SaveResul_Loi_iso_thermo* s = dynamic_cast<const SaveResul_Loi_iso_thermo*>(&a);
  KV_VERIF(s != nullptr, "\n erreur: affectation d'un conteneur d'une autre loi thermo physique "
                             << Txt().ou);
  // The static type of *s selects the overload below. Passing the argument a instead would call
  // this same function again without end.
  return *this = *s;
}

Loi_iso_thermo::SaveResul_Loi_iso_thermo& Loi_iso_thermo::SaveResul_Loi_iso_thermo::operator=(
    const SaveResul_Loi_iso_thermo& a)
{
  if (this == &a)
    return *this;
  // Three cases for an owned part: the source has none, so ours is released; we have none, so one
  // is built; both exist, so the values are copied into our own object, without a new allocation.
  // The reset to null after the delete matters, as the destructor and the tests on this pointer
  // would otherwise use freed memory.
  if (a.stock_para == nullptr)
  {
    delete stock_para;
    stock_para = nullptr;
  }
  else if (stock_para == nullptr)
    stock_para = new StockParaInt(*a.stock_para);
  else
    *stock_para = *a.stock_para;
  // Same three cases for the crystallinity history, except that a missing one is made by the
  // source's own cloning method, since the concrete type is known only to the source.
  if (a.save_crista == nullptr)
  {
    delete save_crista;
    save_crista = nullptr;
  }
  else if (save_crista == nullptr)
    save_crista = a.save_crista->Nevez_SaveCrista();
  else
    *save_crista = *a.save_crista;
  return *this;
}

// Virtual, so that a derived record can reuse the reading, writing and display code with its own
// labels. The written label may carry blanks and a line feed, but the expected one must be the
// bare word, because the extraction in Lecture_base_info stops at white space.
const Loi_iso_thermo::SaveResul_Loi_iso_thermo::Textes& Loi_iso_thermo::SaveResul_Loi_iso_thermo::Txt() const
{
  static const Textes t{"\n S_R_LoiIso_thermo  ", "S_R_LoiIso_thermo",
                        "\n erreur en lecture du conteneur pour la loi thermo physique de Loi_iso_thermo",
                        " \n Loi_iso_thermo::SaveResul_Loi_iso_thermo::Lecture_base_info(..", "\n S_R_LoiIso_thermo ",
                        " cristalinite a tdt: "};
  return t;
}

// Reads what Ecriture_base_info wrote: the label, a 0/1 flag with the pressure and temperature if
// it is 1, then a second flag with the crystallinity history if it is 1. For instance
// "S_R_LoiIso_thermo 1 2.5 300 0" gives pressure 2.5, temperature 300 and no history.
void Loi_iso_thermo::SaveResul_Loi_iso_thermo::Lecture_base_info(std::istream& ent, int cas)
{
  const Textes& t = Txt();
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == t.label_lu, t.erreur_lecture << t.ou);
  int drapeau = -1;
  ent >> drapeau;
  // The range test alone is not enough: an extraction that meets a non-numeric word stores 0,
  // which is a legal flag, so the state of the stream is tested as well.
  KV_VERIF(!ent.fail() && (drapeau == 0 || drapeau == 1), t.erreur_lecture << " indicateur illisible " << t.ou);
  if (drapeau == 1)
  {
    // Reading never allocates. The record must already have been built with the parts present in
    // the restart data, which New_et_Initialise does from the options of the law. With a flag of
    // 0, a part that exists here keeps its values.
    KV_VERIF(stock_para != nullptr, t.erreur_lecture
                                        << " on a detecte qu'il faut lire un conteneur de StockParaInt, mais "
                                        << " le conteneur resultat n'a pas ete aloue !! " << t.ou);
    ent >> stock_para->pression >> stock_para->temperature;
    KV_VERIF(!ent.fail(), t.erreur_lecture << " pression ou temperature illisible " << t.ou);
  }
  ent >> drapeau;
  KV_VERIF(!ent.fail() && (drapeau == 0 || drapeau == 1), t.erreur_lecture << " indicateur illisible " << t.ou);
  if (drapeau == 1)
  {
    KV_VERIF(save_crista != nullptr, t.erreur_lecture
                                         << " on a detecte qu'il faut lire un conteneur de cristalinite, mais "
                                         << " le conteneur resultat n'a pas ete aloue !! " << t.ou);
    save_crista->Lecture_base_info(ent, cas);
  }
}

void Loi_iso_thermo::SaveResul_Loi_iso_thermo::Ecriture_base_info(std::ostream& sort, int cas)
{
  // The call sets the new precision and returns the former one, which is put back at the end so
  // that the caller's stream keeps its format.
  const std::streamsize precision = sort.precision(ParaGlob::NbdigdoCA());
  sort << Txt().label_ecrit;
  // The flag goes before the values because the reader decides from it whether two numbers follow.
  if (stock_para != nullptr)
    sort << " 1  " << stock_para->pression << " " << stock_para->temperature << " ";
  else
    sort << " 0  ";
  if (save_crista != nullptr)
  {
    sort << " 1  ";
    save_crista->Ecriture_base_info(sort, cas);
  }
  else
    sort << " 0  ";
  sort.precision(precision);
}

// Only the crystallinity part keeps separate states at t and t+dt. Pressure and temperature exist
// in a single copy, the last one stored, so there is nothing to move for them.
void Loi_iso_thermo::SaveResul_Loi_iso_thermo::TdtversT()
{
  if (save_crista != nullptr)
    save_crista->TdtversT();
}

void Loi_iso_thermo::SaveResul_Loi_iso_thermo::TversTdt()
{
  if (save_crista != nullptr)
    save_crista->TversTdt();
}

void Loi_iso_thermo::SaveResul_Loi_iso_thermo::Affiche() const { Affiche(std::cout); }

void Loi_iso_thermo::SaveResul_Loi_iso_thermo::Affiche(std::ostream& sort) const
{
  const Textes& t = Txt();
  sort << t.affiche;
  if (stock_para != nullptr)
    sort << " pression= " << stock_para->pression << " temperature= " << stock_para->temperature << " ";
  if (save_crista != nullptr)
  {
    sort << t.affiche_crista;
    save_crista->Affiche(sort);
  }
}

// ------------------------------------------------------------------ the law

Loi_iso_thermo::Loi_iso_thermo()
  : CompThermoPhysiqueAbstraite(LOI_ISO_THERMO, CAT_THERMO_PHYSIQUE, 4), compressibilite(ConstMath::trespetit)
{
}

// The crystallinity law is cloned because each law deletes its own. The work array d_T is left
// out: Flux_tdt fills it again before its content counts.
Loi_iso_thermo::Loi_iso_thermo(const Loi_iso_thermo& a)
  : CompThermoPhysiqueAbstraite(a),
    alphaT(a.alphaT),
    fct_alphaT(a.fct_alphaT),
    compressibilite(a.compressibilite),
    fct_compressibilite(a.fct_compressibilite),
    lambda(a.lambda),
    fct_lambda(a.fct_lambda),
    cp(a.cp),
    fct_cp(a.fct_cp),
    type_de_calcul(a.type_de_calcul),
    loi_crista(a.loi_crista != nullptr ? CristaliniteAbstraite::New_Cristalinite(*a.loi_crista) : nullptr),
    prepa_sortie_post(a.prepa_sortie_post)
{
}

Loi_iso_thermo::~Loi_iso_thermo() { delete loi_crista; }

CompThermoPhysiqueAbstraite::SaveResul* Loi_iso_thermo::New_et_Initialise()
{
  // With a crystallinity law the pressure-temperature part is made even when post-processing is
  // off; otherwise prepa_sortie_post decides. Both options are looked at here, so the data of the
  // law must have been read before the records of the points are made.
  if (loi_crista != nullptr)
    return new SaveResul_Loi_iso_thermo(true, loi_crista->New_et_Initialise());
  return new SaveResul_Loi_iso_thermo(prepa_sortie_post, nullptr);
}

// A null record is let through and comes back as null, so each caller has to test the result. A
// non-null record of another class stops the run.
Loi_iso_thermo::SaveResul_Loi_iso_thermo* Loi_iso_thermo::Save(SaveResul* saveTP) const
{
  SaveResul_Loi_iso_thermo* s = dynamic_cast<SaveResul_Loi_iso_thermo*>(saveTP);
  KV_VERIF(s != nullptr || saveTP == nullptr,
           "\n erreur: le point n'a pas un conteneur de la loi " << Nom_comport() << "\n "
                                                                   << Nom_comport() << "::Save(...");
  return s;
}

void Loi_iso_thermo::AfficheDataSpecif(std::ostream& sort, SaveResul* saveTP) const
{
  if (const SaveResul_Loi_iso_thermo* s = Save(saveTP))
    s->Affiche(sort);
}

// Relies on temperature_courante having been set just before. A parameter without curve keeps its
// constant; one with a curve has its member overwritten, so the member holds the value at the last
// temperature evaluated, not a property of the material.
void Loi_iso_thermo::Actualise_parametres()
{
  if (fct_alphaT)
    alphaT = fct_alphaT->Valeur(temperature_courante);
  if (fct_lambda)
    lambda = fct_lambda->Valeur(temperature_courante);
  if (fct_cp)
    cp = fct_cp->Valeur(temperature_courante);
  if (fct_compressibilite)
    compressibilite = fct_compressibilite->Valeur(temperature_courante);
}

void Loi_iso_thermo::Cal_donnees_thermiques(const double& pression_t, SaveResul* saveTP, const Deformation& def,
                                            const double& pression_tdt, Enum_dure temps,
                                            ThermoDonnee& donnees_thermiques)
{
  // Kept for Flux_tdt, which has no record among its arguments and takes this one.
  saveResul_en_cours = saveTP;
  // Must come before the update of the parameters, which evaluates the curves at this temperature.
  temperature_courante = def.DonneeInterpoleeScalaire(TEMP, temps);
  Actualise_parametres();
  donnees_thermiques.ChangeAlphaTLambdaCp(alphaT, lambda, cp);
  donnees_thermiques.ChangeCompressibilite(compressibilite);
  SaveResul_Loi_iso_thermo* save = Save(saveTP);
  if (loi_crista != nullptr)
  {
    // The crystallinity law works on the history held by the record, so a null record, tolerated
    // without such a law, is refused here.
    KV_VERIF(save != nullptr, "\n erreur: le point n'a pas de conteneur pour la cristalinite "
                                  << "\n Loi_iso_thermo::Cal_donnees_thermiques(...");
    // The temperature at t is interpolated separately only when the computation is at t+dt. For
    // another time the temperature just found serves for both arguments.
    const double T_t = (temps == TEMPS_tdt) ? def.DonneeInterpoleeScalaire(TEMP, TEMPS_t) : temperature_courante;
    const double X = loi_crista->Cristalinite(pression_t, T_t, save->save_crista, pression_tdt, temperature_courante,
                                              temps);
    donnees_thermiques.ChangeTauxCrista(X);
  }
  // Three conditions, since a record can exist without this part, and can have the part because of
  // the crystallinity law while post-processing is off; in that last case the values stay as they
  // were. Grandeur_particuliere later rebuilds the coefficients from these two numbers.
  if (prepa_sortie_post && save != nullptr && save->stock_para != nullptr)
  {
    save->stock_para->pression = pression_tdt;
    save->stock_para->temperature = temperature_courante;
  }
}

// In one dimension with g = 2, gradT = 3 and lambda = 10, the flux is 10 * 2 * 3 = 60. With a
// gradient variation of 0.5, a slope dlambda/dT of 0.1 and a temperature variation of 1, the flux
// variation is 2 * (10 * 0.5 + 0.1 * 1 * 3) = 10.6. Indices start at 1.
void Loi_iso_thermo::Calcul_flux(double lambda_, double dlambda_dT, const CoordonneeB& gradTB, const TenseurHH& gijHH,
                                 const Tableau<CoordonneeB>& d_gradTB, const Tableau<double>& d_T, CoordonneeH& fluxH,
                                 Tableau<CoordonneeH>& d_fluxH)
{
  // The gradient fixes the dimension; the flux and its variations are resized only if theirs
  // differs, which spares an allocation when the same arrays serve again.
  const int dim = gradTB.Dimension();
  if (fluxH.Dimension() != dim)
    fluxH.Change_dim(dim);
  for (int i = 1; i <= dim; ++i)
  {
    // The contraction with the metric raises the index of the gradient, a covariant vector, to
    // give the contravariant flux.
    double f = 0.;
    for (int j = 1; j <= dim; ++j)
      f += gijHH(i, j) * gradTB(j);
    fluxH(i) = lambda_ * f;
  }
  const int nb = d_gradTB.Taille();
  if (d_fluxH.Taille() != nb)
    d_fluxH.Change_taille(nb);
  // The size test keeps d_T(k) within range when the caller passes an empty array. The test on the
  // slope means that, with a constant conductivity, whatever an earlier call left in d_T is
  // ignored.
  const bool avec_dT = (d_T.Taille() == nb) && dlambda_dT != 0.;
  for (int k = 1; k <= nb; ++k)
  {
    CoordonneeH& dfk = d_fluxH(k);
    if (dfk.Dimension() != dim)
      dfk.Change_dim(dim);
    const CoordonneeB& dgk = d_gradTB(k);
    // Change of the conductivity caused by temperature k; it multiplies the gradient itself,
    // whereas lambda_ multiplies the variation of the gradient.
    const double c = avec_dT ? dlambda_dT * d_T(k) : 0.;
    for (int i = 1; i <= dim; ++i)
    {
      double f = 0.;
      for (int j = 1; j <= dim; ++j)
        f += gijHH(i, j) * (lambda_ * dgk(j) + c * gradTB(j));
      dfk(i) = f;
    }
  }
}

void Loi_iso_thermo::Flux_tdt(const double& pression_t, const double& pression_tdt, const Deformation& def,
                              const CoordonneeB& gradTB, const TenseurHH& gijHH, const Tableau<CoordonneeB>& d_gradTB,
                              ThermoDonnee& donnees_thermiques, CoordonneeH& fluxH, Tableau<CoordonneeH>& d_fluxH)
{
  // Has to run first: it sets temperature_courante, used for the derivative below, and stores in
  // donnees_thermiques the conductivity used for the flux. The record is the one held in
  // saveResul_en_cours, which must therefore already be that of the present point.
  Cal_donnees_thermiques(pression_t, saveResul_en_cours, def, pression_tdt, TEMPS_tdt, donnees_thermiques);
  double dlambda_dT = 0.;
  // Without a curve the conductivity does not vary, so the slope stays 0 and the interpolation of
  // the temperature variations is skipped.
  if (fct_lambda)
  {
    dlambda_dT = fct_lambda->Derivee(temperature_courante);
    def.DerDonneeInterpoleeScalaire(d_T, TEMP, TEMPS_tdt);
  }
  Calcul_flux(donnees_thermiques.Conductivite(), dlambda_dT, gradTB, gijHH, d_gradTB, d_T, fluxH, d_fluxH);
}

void Loi_iso_thermo::Calcul_DfluxH_tdt(const double& pression_t, PtIntegThermiInterne& ptIntegThermi,
                                       const double& pression_tdt, DdlElement&, const Deformation& def,
                                       Tableau<CoordonneeB>& d_gradTB, Tableau<CoordonneeH>& d_fluxH,
                                       ThermoDonnee& donnees_thermiques, EnergieThermi&, const EnergieThermi&,
                                       const Met_abstraite::Impli& ex)
{
  // The metric at t+dt is dereferenced without a test, so ex must carry it. The flux is written
  // directly into the integration point.
  Flux_tdt(pression_t, pression_tdt, def, ptIntegThermi.GradTB_const(), *ex.gijHH_tdt, d_gradTB, donnees_thermiques,
           ptIntegThermi.FluxH(), d_fluxH);
}

// Announces the quantities that Grandeur_particuliere can fill; a new one needs an entry here and
// a case in its switch. All are built on the scalar type that Valeur recognises. Nothing is
// announced when post-processing is off, since pressure and temperature are not kept then.
void Loi_iso_thermo::ListeGrandeurs_particulieres(bool, List_io<TypeQuelconque>& liTQ) const
{
  if (!prepa_sortie_post)
    return;
  const Grandeur_scalaire_double g;
  for (EnumTypeQuelconque e : {TEMPERATURE_LOI_THERMO_PHYSIQUE, PRESSION_LOI_THERMO_PHYSIQUE, COEFF_DILATATION_LINEAIRE,
                               CONDUCTIVITE, CAPACITE_CALORIFIQUE, COEFF_COMPRESSIBILITE})
    liTQ.push_back(TypeQuelconque(e, Type_ddl(), g));
  if (loi_crista != nullptr)
    liTQ.push_back(TypeQuelconque(CRISTALINITE, Type_ddl(), g));
}

// Works from the pressure and temperature stored at the point, not from stored coefficients: with
// 350 saved and a curve on lambda, the conductivity returned is the curve's value at 350. An entry
// that is not recognised, or not scalar, keeps its value.
void Loi_iso_thermo::Grandeur_particuliere(bool, List_io<TypeQuelconque>& liTQ, SaveResul* saveTP, std::list<int>&)
{
  if (!prepa_sortie_post)
    return;
  SaveResul_Loi_iso_thermo* save = Save(saveTP);
  if (save == nullptr || save->stock_para == nullptr)
    return;
  const double P = save->stock_para->pression;
  const double T = save->stock_para->temperature;
  for (TypeQuelconque& tq : liTQ)
  {
    // Entries that carry a name are skipped; the others are identified by their enumeration value.
    if (!tq.EnuTypeQuelconque().Nom_vide())
      continue;
    double* v = Valeur(tq);
    if (v == nullptr)
      continue;
    const EnumTypeQuelconque e = tq.EnuTypeQuelconque().EnumTQ();
    switch (e)
    {
      case TEMPERATURE_LOI_THERMO_PHYSIQUE: *v = T; break;
      case PRESSION_LOI_THERMO_PHYSIQUE: *v = P; break;
      case COEFF_DILATATION_LINEAIRE:
      case CONDUCTIVITE:
      case CAPACITE_CALORIFIQUE:
      case COEFF_COMPRESSIBILITE:
        // The parameters are evaluated again for each coefficient, because the members may still
        // hold the values of another point. As a side effect, temperature_courante and the
        // parameters with a curve are left at this point's state.
        temperature_courante = T;
        Actualise_parametres();
        *v = (e == COEFF_DILATATION_LINEAIRE) ? alphaT
             : (e == CONDUCTIVITE)           ? lambda
             : (e == CAPACITE_CALORIFIQUE)   ? cp
                                             : compressibilite;
        break;
      // This overload takes the history with the stored pressure and temperature only. Without a
      // crystallinity law the entry is left as it is.
      case CRISTALINITE:
        if (loi_crista != nullptr)
          *v = loi_crista->Cristalinite(save->save_crista, P, T);
        break;
      default: break;
    }
  }
}

// ------------------------------------------------------------------ reading, printing

void Loi_iso_thermo::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                                 LesFonctions_nD& lesFonctionsnD)
{
  // End word of the data block; the tests below look for it before moving on, so as not to jump
  // past the record that carries it.
  const char* fin = "fin_thermique_isotrope";
  // The parameters are expected in a fixed order: alphaT, lambda, cp, then optionally the
  // compressibility. The sign checks on lambda and cp apply to constants only, as a curve has no
  // single value to check at this stage.
  Lecture_parametre(entreePrinc, lesCourbes1D, T_alphaT(), alphaT, fct_alphaT);
  Lecture_parametre(entreePrinc, lesCourbes1D, T_lambda(), lambda, fct_lambda);
  if (!fct_lambda)
    VerifCoefLoi::Verifie(*entreePrinc, LOI_ISO_THERMO, "lambda=", lambda, VerifCoefLoi::POSITIF_OU_NUL);
  // after a curve the reader already stands on a new record, which is not passed over
  bool sur_nouvel_enreg = Lecture_parametre(entreePrinc, lesCourbes1D, T_cp(), cp, fct_cp);
  if (!fct_cp)
    VerifCoefLoi::Verifie(*entreePrinc, LOI_ISO_THERMO, "cp=", cp, VerifCoefLoi::POSITIF_OU_NUL);
  // When the compressibility is present, its answer replaces that of cp, since what counts
  // afterwards is where the reader stands after the last parameter read.
  if (Contient(entreePrinc, "compressibilite="))
    sur_nouvel_enreg =
        Lecture_parametre(entreePrinc, lesCourbes1D, T_compressibilite(), compressibilite, fct_compressibilite);
  else
  {
    // An absent compressibility gets the same tiny value as in the constructor, and any curve from
    // an earlier reading is dropped, as it would otherwise overwrite this value at each
    // evaluation.
    compressibilite = ConstMath::trespetit;
    fct_compressibilite.Change(nullptr);
  }
  // the rest of the data record: the end word alone, unless the options read below stand on it
  if (!sur_nouvel_enreg && !Contient(entreePrinc, "prepa_sortie_post=") && !Contient(entreePrinc, "type_de_calcul_="))
  {
    // The last argument names the last item read on the record, for the message: the
    // compressibility if its keyword is there, otherwise cp.
    VerifCoefLoi::Fin_du_record(*entreePrinc, LOI_ISO_THERMO, {fin}, {},
                                Contient(entreePrinc, "compressibilite=") ? "compressibilite= et sa valeur"
                                                                          : "cp= et sa valeur");
    // With the end word on the same record, moving on would lose it and the final loop would look
    // for it in the data that follow.
    if (!Contient(entreePrinc, fin))
      entreePrinc->NouvelleDonnee();
  }
  if (Contient(entreePrinc, "prepa_sortie_post="))
  {
    std::string mot;
    int prepa = -1;
    // Skips the words before the keyword, which need not be first on the record. The test on the
    // stream ends the loop if the words run out, and the failure is then caught by the check on
    // the value.
    do
    {
      *(entreePrinc->flot_donnee) >> mot;
    } while (!entreePrinc->flot_donnee->fail() && mot != "prepa_sortie_post=");
    *(entreePrinc->flot_donnee) >> prepa;
    if (entreePrinc->flot_donnee->fail() || (prepa != 0 && prepa != 1))
    {
      std::cout << "\n erreur en lecture de prepa_sortie_post= , on attendait 0 ou 1 ";
      entreePrinc->MessageBuffer("** lecture de prepa_sortie_post= Loi_iso_thermo::LectureDonneesParticulieres (... ");
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    prepa_sortie_post = (prepa == 1);
    // type_de_calcul_= may follow on the same record, so the check that nothing else remains is
    // made only when it is absent.
    if (!Contient(entreePrinc, "type_de_calcul_="))
      VerifCoefLoi::Fin_du_record(*entreePrinc, LOI_ISO_THERMO, {fin}, {}, "prepa_sortie_post= et sa valeur");
    if (!Contient(entreePrinc, fin))
      entreePrinc->NouvelleDonnee();
  }
  if (Contient(entreePrinc, "type_de_calcul_="))
    Lecture_crista(entreePrinc, lesCourbes1D, lesFonctionsnD, fin, type_de_calcul, loi_crista);
  // every record left before the end word is useless: each one is shown, under one warning
  bool premier = true;
  // Ends only on a record containing the end word; a block that starts with it directly gives no
  // warning.
  while (!Contient(entreePrinc, fin))
  {
    if (premier)
      std::cout << "\n **** warning, loi iso thermo "
                << "\n il y a des infos non utiles ! bizarre et est-ce normal "
                << ", lire la doc et les supprimer si elles ne servent pas ";
    premier = false;
    std::cout << "\n " << entreePrinc->ligne_filtree;
    entreePrinc->NouvelleDonnee();
  }
  VerifCoefLoi::Apres_le_mot_cle(*entreePrinc, LOI_ISO_THERMO, fin);
  // Leaves the reader on the record after the end word, ready for whatever is read next.
  entreePrinc->NouvelleDonnee();
}

void Loi_iso_thermo::Affiche() const
{
  std::cout << " \n loi de comportement thermique isotrope";
  Affiche_parametre(T_alphaT(), alphaT, fct_alphaT);
  Affiche_parametre(T_lambda(), lambda, fct_lambda);
  Affiche_parametre(T_cp(), cp, fct_cp);
  Affiche_parametre(T_compressibilite(), compressibilite, fct_compressibilite);
  std::cout << " \n prepa_sortie_post=" << prepa_sortie_post;
  // The crystallinity law is displayed only when type_de_calcul is not 0, even if a law is
  // attached.
  if (type_de_calcul != 0)
  {
    std::cout << "\n calcul avec cristalinite: type_de_calcul= " << type_de_calcul;
    if (loi_crista != nullptr)
      loi_crista->Affiche();
  }
}

// Writes a sample of the data block to the command file. The question is asked before the stream
// is tested, so the answer is consumed even when there is no file to write to.
void Loi_iso_thermo::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::cout << "\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  const std::string rep = lect_return_defaut(false, "o");
  std::ofstream* sort = entreePrinc.Commande_pointInfo();
  if (sort == nullptr)
    return;
  // A parameter still at 0 takes a sample value, for example alphaT = 100. The member itself is
  // changed, so the object should not serve for a computation afterwards.
  if (alphaT == 0.) alphaT = 100.;
  if (lambda == 0.) lambda = 10.;
  if (cp == 0.) cp = 1.;
  if (compressibilite == 0.) compressibilite = 0.002;
  const std::streamsize precision = sort->precision(8);
  *sort << "\n# .......  loi thermo physique isotrope ........................................"
        << "\n# | coef de dilatation | conductivite | capacite calorifique | compressibilite  |"
        << "\n# |     alphaT         |    lambda    |         cp           |  (facultatif)    |"
        << "\n#............................................................................."
        << "\n    alphaT= " << alphaT << "    lambda=  " << lambda << "    cp=  " << cp
        << "  compressibilite= " << compressibilite;
  // "o", "O" and "0" all ask for the short form; another answer adds the explanations as comment
  // lines before the end word.
  if (rep != "o" && rep != "O" && rep != "0")
  {
    *sort << "\n# chaque parametre peut dependre de la temperature: on remplace alors sa valeur par le mot cle"
          << "\n# <parametre>_thermo_dependant_ suivi du nom d'une courbe de charge ou de la courbe elle meme,"
          << "\n# la courbe termine alors sa ligne et le parametre suivant commence sur la ligne suivante, ex:"
          << "\n#    alphaT= alphaT_thermo_dependant_ courbe1 "
          << "\n#    lambda= 10.  cp= cp_thermo_dependant_ courbe2 "
          << "\n# prepa_sortie_post= 1 (sur une ligne qui suit) garde la pression et la temperature a chaque"
          << "\n# point pour le post-traitement (0 par defaut)"
          << "\n# type_de_calcul_= 1 Cristalinite_= HOFFMAN (ou HOFFMAN2) sur une ligne qui suit, puis les"
          << "\n# donnees de la loi de cristalinite, ajoute le calcul du taux de cristalinite";
  }
  *sort << "\n                       fin_thermique_isotrope      ";
  sort->precision(precision);
}

// ------------------------------------------------------------------ restart

void Loi_iso_thermo::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  // The parameters are constants of the material, so they are written for case 1 only.
  // Lecture_base_info_loi makes the same test; if the two differed, the reader would lose its
  // place in the stream.
  if (cas != 1)
    return;
  const std::streamsize precision = sort.precision(ParaGlob::NbdigdoCA());
  sort << " LOI_ISO_THERMO ";
  // This order, the four parameters and then the options with the crystallinity law, is the one in
  // which Lecture_base_info_loi reads them back. A change in one has to be made in the other.
  Ecrit_parametre(sort, cas, T_alphaT(), alphaT, fct_alphaT);
  Ecrit_parametre(sort, cas, T_lambda(), lambda, fct_lambda);
  Ecrit_parametre(sort, cas, T_cp(), cp, fct_cp);
  Ecrit_parametre(sort, cas, T_compressibilite(), compressibilite, fct_compressibilite);
  Ecrit_crista(sort, cas, prepa_sortie_post, type_de_calcul, loi_crista);
  sort.precision(precision);
}

void Loi_iso_thermo::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences&, LesCourbes1D& lesCourbes1D,
                                           LesFonctions_nD& lesFonctionsnD)
{
  if (cas != 1)
    return;
  std::string nom;
  ent >> nom;
  KV_VERIF(nom == "LOI_ISO_THERMO", "\n erreur en lecture de la loi : LOI_ISO_THERMO, on attendait le mot cle : "
                                    "LOI_ISO_THERMO "
                                        << "\n LOI_ISO_THERMO::Lecture_base_info_loi(...");
  // In the next three lines the reading call stands to the left of || on purpose: written the
  // other way round, a curve already found would short-circuit the call, and the following
  // parameter would stay unread in the stream.
  bool courbe = Lit_parametre(ent, cas, lesCourbes1D, alphaT, fct_alphaT);
  courbe = Lit_parametre(ent, cas, lesCourbes1D, lambda, fct_lambda) || courbe;
  courbe = Lit_parametre(ent, cas, lesCourbes1D, cp, fct_cp) || courbe;
  courbe = Lit_parametre(ent, cas, lesCourbes1D, compressibilite, fct_compressibilite) || courbe;
  // True as soon as one of the four parameters has a curve: with a curve on cp alone, the results
  // false, false, true, false give true.
  thermo_dependant = courbe;
  Lit_crista(ent, cas, lesCourbes1D, lesFonctionsnD, prepa_sortie_post, type_de_calcul, loi_crista);
}
