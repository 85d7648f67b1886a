// Text printout of the state of a mechanical element at its integration points: positions,
// strain measures, stresses, mixed tensors, principal values, rates and law data, in the
// element's local frame (the global axes for volume elements).

#include "elements/ElemMeca.h"

#include <cmath>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>

#include "Resolin/Mat_pleine.h"
#include "elements/ResultatsPtiMeca.h"
#include "kinematics/MesureHorsPlan.h"
#include "points/LesPtIntegMecaInterne.h"
#include "points/PtIntegMecaInterne.h"
#include "enums/Enum_type_deformation.h"
#include "enums/Enum_variable_metrique.h"
#include "frame/TexteSortie.h"
#include "frame/ParaGlob.h"
#include "geometry/Coordonnee.h"
#include "kinematics/Deformation.h"
#include "kinematics/Met_abstraite.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHB.h"
#include "tensors/ordre2/TenseurHH.h"
#include "tensors/ordre2/TenseurOutils.h"

namespace {

// Puts back, whatever the exit, the stream's format, the strain measure and the tensor
// temporaries.
struct RemiseAffichage
{
  std::ostream& sort;
  std::ios::fmtflags flags;
  std::streamsize precision;
  Deformation* def = nullptr;
  Enum_type_deformation mesure = DEFORMATION_STANDART;
  explicit RemiseAffichage(std::ostream& s) : sort(s), flags(s.flags()), precision(s.precision()) {}
  ~RemiseAffichage()
  {
    sort.flags(flags);
    sort.precision(precision);
    if (def != nullptr && def->Type_de_deformation() != mesure) def->Change_type_de_deformation(mesure);
    LibereTenseur();
  }
};

// m becomes an n x n matrix (kept when it is one already).
void DimensionneAffichage(Mat_pleine& m, int n)
{
  if (m.Nb_ligne() != n || m.Nb_colonne() != n) m.Initialise(n, n, 0.);
}

// l := the principal values of a mixed tensor, as ValPropre gives them, without a new
// Coordonnee for a 3D tensor; a failure is reported and the values kept as they are.
void Valeurs_propres(const TenseurHB& A, const char* quoi, Coordonnee& l)
{
  int code = 0;
  if (A.Dimension() == 3 && l.Dimension() == 3)
  {
    const double T = A.Trace();
    if (TenseurOutils::Spherique3(T, A.II()))
      l(1) = l(2) = l(3) = T / 3.;
    else
    {
      double a[9];
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) a[3 * i + j] = A(i + 1, j + 1);
      TenseurOutils::ValeursPropres3(a, T, code, l.Pointeur_coor());
    }
  }
  else
    l = A.ValPropre(code);
  if (code == -1)
  {
    std::cout << "\n warning *** erreur dans le calcul des valeurs propres de la " << quoi;
    if (ParaGlob::NiveauImpression() > 6)
    {
      A.Ecriture(std::cout);
      std::cout << "\nElemMeca::VarDualSort(...";
    }
    std::cout << std::endl;
  }
}

double Val(const Coordonnee& c, int i) { return i <= c.Dimension() ? c(i) : 0.; }

// The block number of a keyword, 0 for a string that is none.
int Numero_bloc(const std::string& s)
{
  static const char* const noms[12] = {"Green-Lagrange", "Almansi", "Cauchy_global", "Def_mixte_local",
                                       "Sigma_mixte_local", "Sigma_principale", "Def_principale", "Resultat_loi",
                                       "Vitesse_deformation", "Increment_deformation", "VitDef_principale",
                                       "logarithmique"};
  for (int k = 0; k < 12; ++k)
    if (s == noms[k]) return k + 1;
  return 0;
}

// A value in a field of 16, with or without the blank that follows it.
void V(TexteSortie& sort, double x, bool blanc = true)
{
  sort.Reel(x, 16);
  if (blanc) sort.Mot(" ", 1);
}

// The components of c, each followed by a blank, at precision n (kept by the stream).
void Coordonnees(TexteSortie& sort, const Coordonnee& c, int n)
{
  sort.Precision(n);
  for (int k = 1; k <= c.Dimension(); ++k)
  {
    sort.Reel(c(k));
    sort.Mot(" ", 1);
  }
}

// The frame change of a symmetric 3D tensor, t := B t B^T with B by rows, in the arithmetic
// of ChBase: (B t) then times B^T, each sum from 0 in index order; slot (i, j) keeps the
// entry below the diagonal, which ChBase writes last.
template <class T>
void Porte3(T& t, const double B[9])
{
  double a[9], q[9];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) a[3 * i + j] = t(i + 1, j + 1);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      double s = 0.;
      for (int k = 0; k < 3; ++k) s += B[3 * i + k] * a[3 * k + j];
      q[3 * i + j] = s;
    }
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j <= i; ++j)
    {
      double s = 0.;
      for (int k = 0; k < 3; ++k) s += q[3 * i + k] * B[3 * j + k];
      t.Coor(i + 1, j + 1) = s;
    }
}

// B := m (transposee false) or its transpose, by rows.
void Lignes3(const Mat_pleine& m, bool transposee, double B[9])
{
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) B[3 * i + j] = transposee ? m(j + 1, i + 1) : m(i + 1, j + 1);
}

// What the blocks of one point print: law (may be null) and its record (may be null),
// Green-Lagrange, strain rate, strain increment, Cauchy stress, mixed strain, mixed
// stress, principal strains, principal strain rates, principal stresses, von Mises,
// Almansi, logarithmic strain. AffDefCont1D/2D/3D print block num (1 to 12) in the
// variant of the Cauchy tensor's dimension.
struct Bloc
{
  const Loi_comp_abstraite* loi;
  Loi_comp_abstraite::SaveResul* save;
  const TenseurBB& eps0BB;
  const TenseurBB& DepsBB;
  const TenseurBB& DeltaEpsBB;
  const TenseurHH& sigHH;
  const TenseurHB& epsHB;
  const TenseurHB& sigHB;
  const Coordonnee& valPropreEps;
  const Coordonnee& valPropreDeps;
  const Coordonnee& valPropreSig;
  double Mises;
  double Sig33;  // the stress across the plane that the law holds (0 otherwise)
  const TenseurBB& epsAlmBB;
  const TenseurBB& epslogBB;
  // a plane point whose law solves the strain across its plane (plane stress): that strain
  // in each measure, the law's one (mixed and principal), Green-Lagrange, Almansi, logarithmic
  bool hors_plan;
  double eps33, E33, alm33, log33;
};
void AffDefCont1D(TexteSortie& sort, const Bloc& b, int num);
void AffDefCont2D(TexteSortie& sort, const Bloc& b, int num);
void AffDefCont3D(TexteSortie& sort, const Bloc& b, int num);

}  // namespace

void ElemMeca::VarDualSort(std::ostream& sort, Tableau<std::string>& tab, int, int cas)
{
  RemiseAffichage remise(sort);
  if (cas == 1 || cas == 2)
  {
    Tableau<Enum_variable_metrique> plus(5);
    plus(1) = iM0;
    plus(2) = iMt;
    plus(3) = iMtdt;
    plus(4) = igiH_0;
    plus(5) = igijHH_0;
    metrique->PlusInitVariables(plus);
  }
  const int d = lesPtIntegMeca->DimTens();
  std::unique_ptr<TenseurBB> GL(NevezTenseurBB(d)), A(NevezTenseurBB(d)), L(NevezTenseurBB(d)),
      eps(NevezTenseurBB(d)), D(NevezTenseurBB(d)), deltaEps(NevezTenseurBB(d)), nat(NevezTenseurBB(d));
  std::unique_ptr<TenseurHH> sig(NevezTenseurHH(d));
  std::unique_ptr<TenseurHB> epsHB(NevezTenseurHB(d)), sigHB(NevezTenseurHB(d)), DHB(NevezTenseurHB(d));
  Mat_pleine Aa0, Aafin, Aafin_inv, AafinT, Aa0T;
  DimensionneAffichage(Aa0, d);
  DimensionneAffichage(Aafin, d);
  DimensionneAffichage(Aafin_inv, d);
  Coordonnee M0, Mtdt, delta;
  Coordonnee lsig(d == 3 ? 3 : 0), leps(lsig), lD(lsig);  // principal values
  // the frames of a point by rows: transposes of Aa0 and Aafin, inverse of Aafin
  double B0T[9], BfinT[9], Bfin_inv[9];
  bool trois = false;  // symmetric 3D tensors: the frame changes written out
  // natural covariant components carried to the local frame by the transpose of beta
  auto porte = [&trois](const TenseurBB& src, TenseurBB& res, const Mat_pleine& betaT, const double* B) {
    res = src;
    if (trois)
      Porte3(res, B);
    else
      res.ChBase(betaT);
  };

  TexteSortie texte(sort);
  const int nb_blocs = tab.Taille();
  deformation->PremierPtInteg();
  for (int i = 1; deformation->DernierPtInteg(); ++i)
  {
    deformation->ChangeNumInteg(i);
    const Met_abstraite::InfoImp ex =
        (cas == 2 || cas == 12) ? deformation->RemontExp_tdt(false, Aa0, Aafin) : deformation->RemontImp(false, Aa0, Aafin);
    M0 = *ex.M0;
    Mtdt = *ex.Mtdt;
    Aafin.Inverse(Aafin_inv);
    trois = d == 3 && Aafin.Nb_ligne() == 3 && Aafin.Nb_colonne() == 3 && Aa0.Nb_ligne() == 3 &&
            Aa0.Nb_colonne() == 3;
    if (trois)
    {
      Lignes3(Aa0, true, B0T);
      Lignes3(Aafin, true, BfinT);
      Lignes3(Aafin_inv, false, Bfin_inv);
    }
    else
    {
      AafinT = Aafin.Transpose();
      Aa0T = Aa0.Transpose();
    }

    const PtIntegMecaInterne& pt = (*lesPtIntegMeca)(i);
    porte(pt.EpsBB_const(), *eps, AafinT, BfinT);
    *sig = pt.SigHH_const();
    if (trois)
      Porte3(*sig, Bfin_inv);
    else
      sig->ChBase(Aafin_inv);
    ex.gijHH_tdt->Multiplie(*epsHB, pt.EpsBB_const());
    pt.SigHH_const().Multiplie(*sigHB, *ex.gijBB_tdt);
    ex.gijHH_tdt->Multiplie(*DHB, pt.DepsBB_const());
    porte(pt.DepsBB_const(), *D, AafinT, BfinT);
    porte(pt.DeltaEpsBB_const(), *deltaEps, AafinT, BfinT);

    const Enum_type_deformation mesure = deformation->Type_de_deformation();
    remise.def = deformation;
    remise.mesure = mesure;
    switch (mesure)
    {
      // the strain of the beams and plates is Almansi's on the natural base of their point
      case DEFORMATION_POUTRE_PLAQUE_STANDART:
      case DEFORMATION_STANDART:
        porte(pt.EpsBB_const(), *GL, Aa0T, B0T);
        *A = *eps;
        deformation->Change_type_de_deformation(DEFORMATION_LOGARITHMIQUE);
        deformation->Cal_deformation(TEMPS_tdt, *nat);
        deformation->Change_type_de_deformation(DEFORMATION_STANDART);
        porte(*nat, *L, AafinT, BfinT);
        break;
      case DEFORMATION_LOGARITHMIQUE:
        *L = *eps;
        deformation->Change_type_de_deformation(DEFORMATION_STANDART);
        deformation->Cal_deformation(TEMPS_tdt, *nat);
        deformation->Change_type_de_deformation(DEFORMATION_LOGARITHMIQUE);
        porte(*nat, *A, AafinT, BfinT);
        porte(*nat, *GL, Aa0T, B0T);
        break;
      default:
        std::cout << "\n cas de deformation non encore implante en sortie de visualisation "
                  << Nom_type_deformation(mesure) << "  affichage donc errone des valeurs !!!";
        porte(pt.EpsBB_const(), *GL, Aa0T, B0T);
        A->Inita(0.);
        L->Inita(0.);
    }

    Valeurs_propres(*sigHB, "contrainte", lsig);
    Valeurs_propres(*epsHB, "deformation", leps);
    Valeurs_propres(*DHB, "vitesse de deformation", lD);
    const double s33 = Sig33_pti(i);
    const double mises = ResultatsPtiMeca::Mises(lsig, s33);
    // the strain across the plane that a plane-stress law solves, in every measure printed
    double e33 = 0., E33 = 0., A33 = 0., L33 = 0.;
    MesureHorsPlan::Mesure propre = MesureHorsPlan::ALMANSI;
    const bool hors_plan = d == 2 && MesureHorsPlan::De(mesure, propre) && Eps33_pti(i, e33, propre);
    if (hors_plan)
    {
      E33 = MesureHorsPlan::Convertit(e33, propre, MesureHorsPlan::GREEN_LAGRANGE);
      A33 = MesureHorsPlan::Convertit(e33, propre, MesureHorsPlan::ALMANSI);
      L33 = MesureHorsPlan::Convertit(e33, propre, MesureHorsPlan::LOGARITHMIQUE);
    }

    texte.Mot("\n=================== Point d'integration [[[ ");
    texte.Entier(i);
    texte.Mot(" ]]] ==================");
    texte.Mot("\nCoordonnees avant deformation  ");
    Coordonnees(texte, M0, 16);
    texte.Mot("\nCoordonnees apres deformation  ");
    Coordonnees(texte, Mtdt, 16);
    texte.Mot(" \n    et les variations          ");
    delta = Mtdt;
    delta -= M0;
    Coordonnees(texte, delta, 16);

    Loi_comp_abstraite::SaveResul* save = (i <= tab_save_loi.Taille()) ? tab_save_loi(i) : nullptr;
    const Bloc donnees{loiComp, save, *GL, *D, *deltaEps, *sig, *epsHB, *sigHB, leps, lD, lsig, mises, s33, *A, *L,
                       hors_plan, e33, E33, A33, L33};
    auto bloc = [&](int num) {
      switch (sig->Dimension())
      {
        case 1: AffDefCont1D(texte, donnees, num); break;
        case 2: AffDefCont2D(texte, donnees, num); break;
        default: AffDefCont3D(texte, donnees, num);
      }
    };
    if (nb_blocs == 0)
      for (int num = 1; num <= 11; ++num) bloc(num);
    else
      for (int k = 1; k <= nb_blocs; ++k)
      {
        const int num = Numero_bloc(tab(k));
        if (num != 0) bloc(num);
      }
    texte.Vide();
    deformation->NevezPtInteg();
  }
}

namespace {

// Block 8, the same in every variant.
void Bloc_loi(TexteSortie& sort, const Bloc& b)
{
  if (b.save == nullptr || b.loi == nullptr) return;
  sort.Mot("\ngrandeurs attachees a la loi et au point ");
  b.loi->AfficheDataSpecif(sort.Flux(), b.save);
  sort.Relit();
}

void AffDefCont1D(TexteSortie& sort, const Bloc& b, int num)
{
  auto un = [&sort](const char* titre, const char* label, double x) {
    sort.Mot(titre);
    sort.Mot(label);
    V(sort, x, false);
  };
  switch (num)
  {
    case 1: un("\nDeformations Green-Lagrange dans repere global", "\n        E11     ", b.eps0BB(1, 1)); break;
    case 2: un("\nDeformations Almansi dans repere global", "\n       eps11     ", b.epsAlmBB(1, 1)); break;
    case 3: un("\nContraintes Cauchy dans repere global", "\n       Sig11     ", b.sigHH(1, 1)); break;
    case 4: un("\nDeformations mixtes dans repere local", "\n     epsHB11     ", b.epsHB(1, 1)); break;
    case 5: un("\nContraintes mixtes dans repere local", "\n     sigHB11     ", b.sigHB(1, 1)); break;
    case 6:
      sort.Mot("\nContraintes principales");
      sort.Mot("\n     SigI        ");
      sort.Mot("     VonMises    ");
      V(sort, Val(b.valPropreSig, 1));
      V(sort, b.Mises, false);
      break;
    case 7: un("\nDeformations principales", "\n     EpsI        ", Val(b.valPropreEps, 1)); break;
    case 8: Bloc_loi(sort, b); break;
    case 9: un("\nVitesse de Deformations dans le repere global", "\n       Deps11     ", b.DepsBB(1, 1)); break;
    case 10:
      un("\nIncrement de Deformations d'Almansi dans repere global", "\n       DeltaEps11     ", b.DeltaEpsBB(1, 1));
      break;
    case 11: un("\nVitesses de Deformations principales", "\n     DepsI        ", Val(b.valPropreDeps, 1)); break;
    case 12: un("\nDeformations logarithmique dans repere global", "\n       epslog11  ", b.epslogBB(1, 1)); break;
    default: break;
  }
}

// A 2D tensor block: title (+ frame word), the label line, the components 11, 22, 12, 21;
// with l33, the strain across the plane e33 after them, l33 its label (ending the line).
template <class T>
void Bloc2D(TexteSortie& sort, const char* titre, const char* repere, const char* const labels[4], const T& t,
            const char* l33 = nullptr, double e33 = 0.)
{
  sort.Mot(titre);
  sort.Mot(repere);
  for (int k = 0; k < 3; ++k) sort.Mot(labels[k]);
  if (l33 != nullptr)
  {
    sort.Mot(labels[3], std::strlen(labels[3]) - 1);  // the last label without its end of line
    sort.Mot(l33);
  }
  else
    sort.Mot(labels[3]);
  V(sort, t(1, 1));
  V(sort, t(2, 2));
  V(sort, t(1, 2));
  V(sort, t(2, 1));
  if (l33 != nullptr) V(sort, e33);
}

void AffDefCont2D(TexteSortie& sort, const Bloc& b, int num)
{
  const char* repere = ParaGlob::Dimension() == 3 ? " repere orthonorme local" : " repere global";
  // the label of the strain across the plane, where the law solves it
  auto h = [&b](const char* l33) { return b.hors_plan ? l33 : nullptr; };
  static const char* const lE[4] = {"\n        E11     ", "        E22     ", "        E12     ", "        E21     \n"};
  static const char* const lA[4] = {"\n       eps11     ", "       eps22     ", "       eps12     ",
                                    "       eps21     \n"};
  static const char* const lS[4] = {"\n       Sig11     ", "       Sig22     ", "       Sig12     ",
                                    "       Sig21     \n"};
  static const char* const lEm[4] = {"\n     epsHB11     ", "     epsHB22     ", "     epsHB12     ",
                                     "     epsHB21     \n"};
  static const char* const lSm[4] = {"\n     sigHB11     ", "     sigHB22     ", "     sigHB12     ",
                                     "     sigHB21     \n"};
  static const char* const lD[4] = {"\n      Deps11     ", "      Deps22     ", "      Deps12     ",
                                    "      Deps21     \n"};
  static const char* const lDE[4] = {"\n  DeltaEpsBB11     ", "  DeltaEpsBB22     ", "  DeltaEpsBB12     ",
                                     "  DeltaEpsBB21     \n"};
  static const char* const lL[4] = {"\n       epslog11  ", "       epslog22  ", "       epslog12  ",
                                    "       epslog21  \n"};
  switch (num)
  {
    case 1:
      Bloc2D(sort, "\nDeformations Green-Lagrange dans", repere, lE, b.eps0BB, h("        E33     \n"), b.E33);
      break;
    case 2:
      Bloc2D(sort, "\nDeformations Almansi dans", repere, lA, b.epsAlmBB, h("       eps33     \n"), b.alm33);
      break;
    case 3: Bloc2D(sort, "\nContraintes Cauchy dans", repere, lS, b.sigHH); break;
    case 4:
      Bloc2D(sort, "\nDeformations mixtes dans repere local", "", lEm, b.epsHB, h("     epsHB33     \n"), b.eps33);
      break;
    case 5: Bloc2D(sort, "\nContraintes mixtes dans repere local", "", lSm, b.sigHB); break;
    case 6:
      // the third is the stress across the plane (e3 is a principal direction)
      sort.Mot("\nContraintes principales");
      sort.Mot("\n     SigI        ");
      sort.Mot("     SigII       ");
      sort.Mot("     SigIII      ");
      sort.Mot("     VonMises    \n");
      V(sort, Val(b.valPropreSig, 1));
      V(sort, Val(b.valPropreSig, 2));
      V(sort, b.Sig33);
      V(sort, b.Mises, false);
      break;
    case 7:
      // in plane stress the third is the strain across the plane (e3 is a principal direction)
      sort.Mot("\nDeformations principales");
      sort.Mot("\n     EpsI        ");
      if (b.hors_plan)
      {
        sort.Mot("     EpsII       ");
        sort.Mot("     EpsIII      \n");
        V(sort, Val(b.valPropreEps, 1));
        V(sort, Val(b.valPropreEps, 2));
        V(sort, b.eps33, false);
      }
      else
      {
        sort.Mot("     EpsII       \n");
        V(sort, Val(b.valPropreEps, 1));
        V(sort, Val(b.valPropreEps, 2), false);
      }
      break;
    case 8: Bloc_loi(sort, b); break;
    case 9: Bloc2D(sort, "\nVitesse de Deformations dans le", repere, lD, b.DepsBB); break;
    case 10: Bloc2D(sort, "\nIncrement de Deformations d'Almansi dans", repere, lDE, b.DeltaEpsBB); break;
    case 11:
      sort.Mot("\nVitesses de Deformations principales");
      sort.Mot("\n     DepsI        ");
      sort.Mot("     DepsII       \n");
      V(sort, Val(b.valPropreDeps, 1));
      V(sort, Val(b.valPropreDeps, 2), false);
      break;
    case 12:
      Bloc2D(sort, "\nDeformations logarithmique dans", repere, lL, b.epslogBB, h("       epslog33  \n"), b.log33);
      break;
    default: break;
  }
}

// The labels of a 3D tensor block: label (i, j) = avant[j] name i j apres[j]; the three
// label lines of row i are also kept whole, made once.
struct Labels3D
{
  const char* titre;
  const char* nom;
  const char* avant[3];
  const char* apres[3];
  std::string lignes[3];
  Labels3D(const char* t, const char* n, std::initializer_list<const char*> av, std::initializer_list<const char*> ap)
      : titre(t), nom(n), avant{av.begin()[0], av.begin()[1], av.begin()[2]},
        apres{ap.begin()[0], ap.begin()[1], ap.begin()[2]}
  {
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
        lignes[i - 1] += std::string(avant[j - 1]) + nom + std::to_string(i) + std::to_string(j) + apres[j - 1];
  }
};

template <class T>
void Bloc3D(TexteSortie& sort, const Labels3D& l, const T& t)
{
  sort.Mot(l.titre);
  // the whole lines are the text of the pieces for integers in plain decimal
  const bool entiers_simples = sort.Entiers_simples();
  for (int i = 1; i <= 3; ++i)
  {
    if (entiers_simples)
      sort.Mot(l.lignes[i - 1]);
    else
      for (int j = 1; j <= 3; ++j)
      {
        sort.Mot(l.avant[j - 1]);
        sort.Mot(l.nom);
        sort.Entier(i);
        sort.Entier(j);
        sort.Mot(l.apres[j - 1]);
      }
    for (int j = 1; j <= 3; ++j) V(sort, t(i, j));
  }
}

// A 3D principal block: the three labels, then the three values.
void Principales3D(TexteSortie& sort, const char* titre, const char* const labels[3], const Coordonnee& l)
{
  sort.Mot(titre);
  for (int k = 0; k < 3; ++k) sort.Mot(labels[k]);
  for (int k = 1; k <= 3; ++k) V(sort, Val(l, k));
}

void AffDefCont3D(TexteSortie& sort, const Bloc& b, int num)
{
  static const Labels3D lE{"\nDeformations Green-Lagrange dans repere global", "E",
                           {"\n        ", "        ", "        "}, {"     ", "     ", "     \n"}};
  static const Labels3D lA{"\nDeformations Almansi dans repere global", "eps",
                           {"\n       ", "       ", "       "}, {"     ", "     ", "     \n"}};
  static const Labels3D lS{"\nContraintes Cauchy dans repere global", "Sig",
                           {"\n       ", "       ", "       "}, {"     ", "     ", "     \n"}};
  static const Labels3D lEm{"\nDeformations mixtes dans repere locall", "epsHB",
                            {"\n     ", "     ", "     "}, {"     ", "     ", "     \n"}};
  static const Labels3D lSm{"\nContraintes mixtes dans repere local", "sigHB",
                            {"\n     ", "     ", "     "}, {"     ", "     ", "     \n"}};
  static const Labels3D lD{"\nVitesse de Deformations dans le repere global", "Deps",
                           {"\n      ", "      ", "      "}, {"     ", "     ", "     \n"}};
  static const Labels3D lDE{"\nIncrement de Deformations d'Almansi dans repere global", "DeltaEpsBB",
                            {"\n  ", "   ", "  "}, {"   ", "  ", "   \n"}};
  static const Labels3D lL{"\nDeformations logarithmique dans repere global", "epslog",
                           {"\n       ", "       ", "       "}, {"  ", "  ", "  \n"}};
  static const char* const pS[3] = {"\n     SigI        ", "     SigII       ", "     SigIII      \n"};
  static const char* const pE[3] = {"\n     EpsI        ", "     EpsII       ", "     EpsIII      \n"};
  static const char* const pD[3] = {"\n     DepsI        ", "     DepsII       ", "     DepsIII      \n"};
  switch (num)
  {
    case 1: Bloc3D(sort, lE, b.eps0BB); break;
    case 2: Bloc3D(sort, lA, b.epsAlmBB); break;
    case 3: Bloc3D(sort, lS, b.sigHH); break;
    case 4: Bloc3D(sort, lEm, b.epsHB); break;
    case 5: Bloc3D(sort, lSm, b.sigHB); break;
    case 6:
      Principales3D(sort, "\nContraintes principales", pS, b.valPropreSig);
      sort.Mot("\n     VonMises   = ");
      sort.Reel(b.Mises);
      break;
    case 7: Principales3D(sort, "\nDeformations principales", pE, b.valPropreEps); break;
    case 8: Bloc_loi(sort, b); break;
    case 9: Bloc3D(sort, lD, b.DepsBB); break;
    case 10: Bloc3D(sort, lDE, b.DeltaEpsBB); break;
    case 11: Principales3D(sort, "\nVitesses de Deformations principales", pD, b.valPropreDeps); break;
    case 12: Bloc3D(sort, lL, b.epslogBB); break;
    default: break;
  }
}

}  // namespace
