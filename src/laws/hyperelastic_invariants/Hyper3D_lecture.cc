// Three-dimensional layer of the invariant hyperelastic laws: the options the laws share
// (reading, end of a law's block, restart piece) and the check of a law's derivatives.

#include <cmath>
#include <iostream>
#include <sstream>
#include <string>

#include "frame/ConstMath.h"
#include "frame/GardePrecision.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "geometry/Sqr.h"
#include "laws/hyperelastic_invariants/Hyper3D.h"
#include "laws/framework/VerifCoefLoi.h"

namespace {

// The option keywords of the family, in their order on a record.
const char* const options_L3[] = {"limite_inf_Qeps_", "limite_inf_bIIb_", "avec_regularisation_", "sortie_post_"};

[[noreturn]] void Erreur_lecture_L3(UtilLecture* entreePrinc)
{
  entreePrinc->MessageBuffer("**Hyper3D::LectParaSpecifiques((.....**");
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

// An optional "keyword value" of the current record: when the record holds the keyword,
// it must be the next word. drapeau: the name in the message.
bool Lit_option_L3(UtilLecture* entreePrinc, const char* cle, const char* drapeau, double& v)
{
  // The search covers the whole record, not just the unread part. An absent keyword consumes
  // nothing from the stream and leaves v as it was.
  if (entreePrinc->ligne_filtree.find(cle) == std::string::npos)
    return false;
  std::string mot;
  *entreePrinc->flot_donnee >> mot;
  // Since the keyword is somewhere on the record, any other word in front of it means that the
  // options are out of order or that a foreign word stands between them.
  if (mot != cle)
  {
    std::cout << "\n erreur en lecture du drapeau de " << drapeau << ", on attendait le mot cle "
              << " " << cle << " on a lue: " << mot;
    Erreur_lecture_L3(entreePrinc);
  }
  // Read into a local first, so v keeps its earlier value when the number is missing or malformed.
  double x;
  *entreePrinc->flot_donnee >> x;
  if (entreePrinc->flot_donnee->fail())
  {
    std::cout << "\n erreur en lecture de la valeur qui suit le mot cle " << cle;
    Erreur_lecture_L3(entreePrinc);
  }
  v = x;
  return true;
}

}  // namespace

// ------------------------------------------------------------------ reading

bool Hyper3D::Record_avec_options(const std::string& record, std::initializer_list<const char*> autres)
{
  // A substring search that consumes nothing: the caller can decide what a record is before
  // reading it. Reste_du_record, in contrast, compares whole words.
  for (const char* cle : options_L3)
    if (record.find(cle) != std::string::npos)
      return true;
  for (const char* cle : autres)
    if (record.find(cle) != std::string::npos)
      return true;
  return false;
}

// With neither a law name nor a curve, only a known keyword left on the record is an error; other
// words are read and passed over.
void Hyper3D::Verifie_reste_options(UtilLecture* entreePrinc, std::initializer_list<const char*> autres)
{
  Reste_du_record(entreePrinc, autres, nullptr);
}

// The law name makes the check strict: a word that is no known option is also handed to
// Mot_de_trop.
void Hyper3D::Verifie_fin_du_record(UtilLecture* entreePrinc, const std::string& nom_loi)
{
  Reste_du_record(entreePrinc, {}, &nom_loi);
}

// Used after a curve was read: the message then locates the surplus word behind that curve. The
// string apres must outlive the call, as it is passed by pointer.
void Hyper3D::Verifie_fin_apres_courbe(UtilLecture* entreePrinc, Enum_comp loi, const std::string& cle,
                                       std::initializer_list<const char*> autres)
{
  const std::string apres = "la courbe de " + cle;
  Reste_du_record(entreePrinc, autres, nullptr, loi, &apres);
}

// Common scan behind the three checks. The optional pointers select how an unknown word is
// treated, while a leftover keyword of the family or of autres throws in every case.
void Hyper3D::Reste_du_record(UtilLecture* entreePrinc, std::initializer_list<const char*> autres,
                              const std::string* nom_loi, Enum_comp loi, const std::string* courbe)
{
  std::string mot;
  // Extraction goes on until it fails, so the rest of the record is consumed. Call this only once
  // nothing more is wanted from it.
  while (*entreePrinc->flot_donnee >> mot)
  {
    bool connu = false;
    for (const char* cle : options_L3)
      connu = connu || mot == cle;
    for (const char* cle : autres)
      connu = connu || mot == cle;
    // Known keywords are tested first, so a misplaced option gets its own message instead of being
    // reported as a surplus word.
    if (connu)
    {
      std::cout << "\n erreur en lecture: le mot cle " << mot
                << " reste non lu sur la ligne, il n'est pas a sa place "
                << "\n Hyper3D::LectParaSpecifiques(UtilLecture * entreePrinc) ";
      entreePrinc->MessageBuffer("**erreur en lecture**  " + mot);
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    if (courbe != nullptr)
      VerifCoefLoi::Mot_de_trop(*entreePrinc, loi, mot, *courbe);
    if (nom_loi != nullptr)
      VerifCoefLoi::Mot_de_trop(*entreePrinc, *nom_loi, mot, "les coefficients");
  }
}

// The calls follow the order of options_L3, and that order is binding. On "limite_inf_bIIb_ 1e-5
// avec_regularisation_ 1e-12" the first call finds nothing, the second reads 1e-5 and the third
// 1e-12. With the two pairs swapped, the second call meets "avec_regularisation_" and stops with
// an error.
void Hyper3D::LectParaSpecifiques(UtilLecture* entreePrinc, LesCourbes1D&, LesFonctions_nD&)
{
  Lit_option_L3(entreePrinc, "limite_inf_Qeps_", "limite_inf_Qeps", limite_inf_Qeps);
  Lit_option_L3(entreePrinc, "limite_inf_bIIb_", "limite_inf_bIIb", limite_inf_bIIb);
  // Reset before the test so that a record without the keyword switches regularisation off. The
  // two limits are not reset: without their keywords they keep their current values.
  avec_regularisation = false;
  if (Lit_option_L3(entreePrinc, "avec_regularisation_", "regularisation", fact_regularisation))
    avec_regularisation = true;
  std::string mot_cle = "sortie_post_";
  entreePrinc->Lecture_un_parametre_int(0, "Hyper3D::LectParaSpecifiques", 0, 1, mot_cle, sortie_post);
  // Comes last, because it drains the record and treats whatever the options did not take as an
  // error.
  Verifie_fin_du_record(entreePrinc, Nom_comport());
}

// Ends a law's block in one of two ways: the options follow on the current record, or they stand
// on an optional record of their own. Both ways finish with the reading of the deformation type
// and comment level, whose last argument tells whether an option record has just been read.
void Hyper3D::Lecture_fin_bloc(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD,
                               bool sur_record_courant)
{
  if (sur_record_courant)
  {
    LectParaSpecifiques(entreePrinc, lesCourbes1D, lesFonctionsnD);
    Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, true);
    return;
  }
  // Must precede NouvelleDonnee, which moves on to another record: an option misplaced on the
  // present one would otherwise go unnoticed.
  Verifie_reste_options(entreePrinc);
  entreePrinc->NouvelleDonnee();
  // The option record may be absent. The new record then belongs to what follows, so it is only
  // searched here and its words stay unread.
  if (Record_avec_options(entreePrinc->ligne_filtree))
  {
    LectParaSpecifiques(entreePrinc, lesCourbes1D, lesFonctionsnD);
    Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, true);
  }
  else
  {
    // the defaults of the options, as LectParaSpecifiques on a record without them
    avec_regularisation = false;
    sortie_post = 0;
    Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, false);
  }
}

// ------------------------------------------------------------------ restart

void Hyper3D::Ecriture_para_specifiques(std::ostream& sort, int cas) const
{
  // Only cas 1 carries these parameters; for another value nothing is written, and
  // Lecture_para_specifiques likewise reads nothing.
  if (cas != 1)
    return;
  GardePrecision precision(sort, ParaGlob::NbdigdoCA());
  // One of the two words is written in either case, and the factor only with the first. The reader
  // uses that word to know whether a number follows.
  if (avec_regularisation)
    sort << " avec_regularisation " << fact_regularisation;
  else
    sort << " sans_regularisation ";
  // The "=" is part of the keyword and the blank after it separates it from the number: the reader
  // extracts whole words and compares them with "limite_inf_Qeps=" and "limite_inf_bIIb=".
  sort << " limite_inf_Qeps= " << limite_inf_Qeps << " limite_inf_bIIb= " << limite_inf_bIIb << " ";
}

// Mirror of Ecriture_para_specifiques: same words, same order. A change to one side must be made
// on the other, since each keyword is checked before its value is read.
void Hyper3D::Lecture_para_specifiques(std::istream& ent, int cas)
{
  if (cas != 1)
    return;
  std::string mot;
  ent >> mot;
  if (mot == "avec_regularisation")
  {
    ent >> fact_regularisation;
    avec_regularisation = true;
  }
  else if (mot == "sans_regularisation")
    avec_regularisation = false;
  else
  {
    std::cout << "\n erreur en lecture du facteur de regularisation (loi hyperelastique) "
              << " on a lue: " << mot << " au lieu du mot cle: avec_regularisation ou  sans_regularisation";
    Sortie(1);
  }
  ent >> mot;
  if (mot != "limite_inf_Qeps=")
  {
    std::cout << "\n erreur en lecture de limite_inf_Qeps (loi hyperelastique) "
              << " on a lue: " << mot << " au lieu du mot cle: limite_inf_Qeps= ";
    Sortie(1);
  }
  ent >> limite_inf_Qeps;
  ent >> mot;
  if (mot != "limite_inf_bIIb=")
  {
    std::cout << "\n erreur en lecture de limite_inf_bIIb (loi hyperelastique) "
              << " on a lue: " << mot << " au lieu du mot cle: limite_inf_bIIb= ";
    Sortie(1);
  }
  ent >> limite_inf_bIIb;
}

// ------------------------------------------------------------------ check of a law

namespace {

// One analytic derivative against its numerical value; code_zero when one of them is
// near zero, code otherwise; espace: a blank after "err" for those codes.
void Compare_L3(double analytique, double numerique, double h, int code_zero, int code, bool espace_zero,
                bool espace, const char* nom_a, const char* nom_n)
{
  // Values that agree within the 0.05 tolerance print nothing.
  if (!diffpourcent(analytique, numerique, numerique, 0.05))
    return;
  const double mn = std::min(std::fabs(analytique), std::fabs(numerique));
  const double mx = std::max(std::fabs(analytique), std::fabs(numerique));
  int c = code;
  bool blanc = espace;
  // A relative gap means little when one value is almost zero. If the larger one is also within 50
  // h, the difference is put down to the finite step and dropped. With h = 1e-5, 0 against 3e-4 is
  // silent (limit 5e-4), while 0 against 2e-3 is printed with code_zero.
  if (mn <= ConstMath::pasmalpetit)
  {
    if (mx <= 50. * h)
      return;
    c = code_zero;
    blanc = espace_zero;
  }
  std::cout << " \n err" << (blanc ? " " : "") << c << ": " << nom_a << analytique << nom_n << numerique;
}

// The same for EV, with its own rule for a value near zero.
void Compare_EV_L3(double analytique, double numerique, double h)
{
  if (!diffpourcent(analytique, numerique, numerique, 0.05))
    return;
  const double mn = std::min(std::fabs(analytique), std::fabs(numerique));
  const double mx = std::max(std::fabs(analytique), std::fabs(numerique));
  int c = 53;
  if (mn <= ConstMath::pasmalpetit)
  {
    if (mx <= 50. * h)
      c = 52;
    else if (analytique == 0.)
      return;
    else
      c = 5;
  }
  std::cout << " \n err" << c << ": " << "potret.EV= " << analytique << " E_V= " << numerique;
}

// The counter is passed by reference and shared by both forms of Verif_Potentiel_et_var, so the
// heading appears only at the first call on a given counter.
void Entete_L3(int& nb_appel)
{
  if (nb_appel == 0)
    std::cout << "\n ****verification des derivees du potentiels par rapport aux invariants****"
              << "\n Hyper3D::Verif_Potentiel_et_var \n";
  ++nb_appel;
}

}  // namespace

// Rebuilds the derivatives of E = J0 V w by forward differences and compares them with those in
// pot. It only prints: pot and inv are left unchanged.
void Hyper3D::Verif_Potentiel_et_var(const InvariantVarDdl& inv, const double& jacobien_0,
                                     const PotenSansPhaseAvecVar& pot)
{
  Entete_L3(nb_appel_verif);
  // The step is the same limit that separates the two branches of the potential, so changing
  // limite_inf_bIIb also changes the accuracy of this check.
  const double h = limite_inf_bIIb, J0 = jacobien_0;
  auto w = [&](double dV, double db) {
    // A fresh copy for each evaluation, so shifts do not accumulate from one call to the next.
    Invariant i = inv;
    i.V += dV;
    i.bIIb += db;
    return PoGrenoble(Invariant0Qeps(i), i);
  };
  const double V = inv.V, V1 = V + h, V2 = V + 2. * h;
  const double w0 = w(0., 0.), wb = w(0., h), wbb = w(0., 2. * h), wv = w(h, 0.), wvv = w(2. * h, 0.),
               wvb = w(h, h);
  // V multiplies w in E, so it must be shifted along with w. For w = V, J0 = 1, V = 1 and h =
  // 0.01: (1.01 * 1.01 - 1) / 0.01 = 2.01, against the exact 2.
  const double E_V = (V1 * wv - V * w0) * J0 / h;
  const double E_bIIb = (wb - w0) * J0 * V / h;
  // Second forward difference of V w. In the same example, (1 + 1.0404 - 2 * 1.0201) / 0.0001 = 2.
  const double E_V2 = (V * w0 + V2 * wvv - 2. * V1 * wv) * J0 / (h * h);
  const double E_bIIb2 = (wbb - 2. * wb + w0) * J0 * V / (h * h);
  // This is E_V again, taken at bIIb + h; its difference with E_V over h gives the cross
  // derivative.
  const double E_V_b = (V1 * wvb - V * wb) * J0 / h;
  const double E_VbIIb = (E_V_b - E_V) / h;
  Compare_EV_L3(pot.EV, E_V, h);
  Compare_L3(pot.EbIIb, E_bIIb, h, 1, 11, true, false, "potret.EbIIb= ", " E_bIIb= ");
  Compare_L3(pot.EbIIb2, E_bIIb2, h, 2, 21, true, false, "potret.EbIIb2= ", " E_bIIb2= ");
  Compare_L3(pot.EVV, E_V2, h, 3, 31, true, false, "potret.EVV= ", " E_V2= ");
  Compare_L3(pot.EbIIbV, E_VbIIb, h, 4, 41, true, false, "potret.EbIIbV= ", " E_VbIIb= ");
}

void Hyper3D::Verif_Potentiel_et_var(const InvariantVarDdl& inv, const double& jacobien_0,
                                     const PotenAvecPhaseAvecVar& pot)
{
  Entete_L3(nb_appel_verif);
  const double h = limite_inf_bIIb, J0 = jacobien_0;
  // bIIIb follows the shifted invariants when it is a function of V, Ieps and bIIb, so that
  // cos3phi moves with them as in the analytic derivatives
  auto b3 = [&](double V, double I, double b) {
    // Moves a V smaller than the regularisation factor away from zero before it is squared and
    // divided by.
    const double Vr = (std::fabs(fact_regularisation) > std::fabs(V)) ? V + fact_regularisation : V;
    // This is det(Id - 2 eps) = 1 / V^2 solved for the determinant of the deviator, with b half
    // the trace of its square. At V = 1, I = 0, b = 0 it gives 0.125 - 0.125 = 0.
    return 0.125 - 1. / (8. * Vr * Vr) - I / 4. + I * I / 6. - I * I * I / 27. - b / 2. + I * b / 3.;
  };
  // Only the change from this value is added to bIIIb, so an evaluation without shift uses exactly
  // the bIIIb of inv.
  const double b3_0 = b3(inv.V, inv.Ieps, inv.bIIb);
  auto w = [&](double dV, double db, double dI) {
    Invariant i = inv;
    i.V += dV;
    i.bIIb += db;
    i.Ieps += dI;
    // Has to follow the three shifts, since it reads the moved V, Ieps and bIIb. An independent
    // bIIIb stays fixed, as a partial derivative requires.
    if (!i.bIIIb_propre) i.bIIIb += b3(i.V, i.Ieps, i.bIIb) - b3_0;
    return PoGrenoble(Invariant0Specif(i), i);
  };
  const double V = inv.V, V1 = V + h, V2 = V + 2. * h;
  const double w0 = w(0., 0., 0.), wb = w(0., h, 0.), wbb = w(0., 2. * h, 0.), wv = w(h, 0., 0.),
               wvv = w(2. * h, 0., 0.), wvb = w(h, h, 0.), wi = w(0., 0., h), wii = w(0., 0., 2. * h),
               wib = w(0., h, h), wiv = w(h, 0., h);
  const double E_V = (V1 * wv - V * w0) * J0 / h;
  const double E_bIIb = (wb - w0) * J0 * V / h;
  const double E_V2 = (V * w0 + V2 * wvv - 2. * V1 * wv) * J0 / (h * h);
  const double E_bIIb2 = (wbb - 2. * wb + w0) * J0 * V / (h * h);
  // V and Ieps are shifted independently, so V stays a plain factor here.
  const double E_Ieps = (wi - w0) * J0 * V / h;
  const double E_Ieps2 = (wii - 2. * wi + w0) * J0 * V / (h * h);
  // cross derivatives: numerical first derivatives at the shifted point and at the point
  const double E_VbIIb = ((V1 * wvb - V * wb) * J0 / h - E_V) / h;
  const double E_bIIbIeps = ((wib - wb) * J0 * V / h - E_Ieps) / h;
  // Both potentials of the first difference are taken at V + h, hence the factor V1; E_Ieps
  // already carries V.
  const double E_IepsV = ((wiv - wv) * J0 * V1 / h - E_Ieps) / h;
  Compare_EV_L3(pot.EV, E_V, h);
  Compare_L3(pot.EbIIb, E_bIIb, h, 1, 11, true, true, "potret.EbIIb= ", " E_bIIb= ");
  Compare_L3(pot.EbIIb2, E_bIIb2, h, 2, 21, true, true, "potret.EbIIb2= ", " E_bIIb2= ");
  Compare_L3(pot.EVV, E_V2, h, 3, 31, true, true, "potret.EVV= ", " E_V2= ");
  Compare_L3(pot.EbIIbV, E_VbIIb, h, 4, 41, true, true, "potret.EbIIbV= ", " E_VbIIb= ");
  Compare_L3(pot.EIeps, E_Ieps, h, 6, 61, true, true, "potret.EIeps= ", " E_Ieps= ");
  Compare_L3(pot.EIeps2, E_Ieps2, h, 7, 71, true, true, "potret.EIeps2= ", " E_Ieps2= ");
  Compare_L3(pot.EbIIbIeps, E_bIIbIeps, h, 8, 81, true, true, "potret.EbIIbIeps= ", " E_bIIbIeps= ");
  Compare_L3(pot.EIepsV, E_IepsV, h, 9, 91, true, true, "potret.EIepsV= ", " E_IepsV= ");
}
