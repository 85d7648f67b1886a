// Curvature variant 4 of the SFE metric (a quadratic height fitted over the facet, with
// the edge conditions), its variation, its abnormal-curvature test, and the
// finite-difference check of the curvature variations.
//
// Over the facet plane (origin Op = vertex 1, base a_1, a_2) the height along N is
// z = X1 t1 (t1 - 1) + X2 t2 (t2 - 1) + X3 t1 t2, zero at the three vertices; each side
// gives one equation (row i of mat, entry i of sm); b11 = 2 X1, b22 = 2 X2, b12 = b21 = X3.

#include <cmath>
#include <iostream>
#include <memory>

#include "Resolin/ErrResolve_system_lineaire.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "kinematics/Met_Sfe1.h"
#include "kinematics/Met_Sfe1_courbure_outils.h"
#include "nodes/Noeud.h"

// The helpers of this file, used through a using-directive in each member below.
namespace sfe_courbure {
namespace {

// Kind of the equation of a side.
enum CasCote
{
  COTE_TANGENTE,  // TANGENTE_CL: the side and the given direction are tangent at mid-side
  COTE_VOISIN,    // the surface passes through the outer node
  COTE_LIBRE      // no neighbour: zero normal curvature across the side
};

struct Etat4
{
  struct Cote
  {
    CasCote cas = COTE_LIBRE;
    Vec3 b, c, OM, d, dp, t, vplan;
    double c1 = 0., c2 = 0., t1 = 0., t2 = 0., th1 = 0., th2 = 0., th3 = 0.;
  };
  Facette f;
  Vec3 Op;
  Cote co[4];
  M3 mat;
  Vec3 sm;

  // avec_cl: the edge conditions are honoured (the abnormal-curvature test ignores them).
  // Side i is element edge i%3+1 for the conditions.
  Etat4(const Patch& p, const BaseB& aiB, const BaseH& aiH, const Tableau<EnuTypeCL>* tabTypeCL,
        const Tableau<Coordonnee3>* vplan)
    : f(aiB, aiH, false), Op(p.A[1])
  {
    double s[3];
    for (int i = 1; i <= 3; ++i)
    {
      Cote& k = co[i];
      double* row = mat.a[i - 1];
      const Vec3& B = p.A[p.Q[i]];
      const Vec3& C = p.A[p.R[i]];
      const int arete = i % 3 + 1;
      if (tabTypeCL && (*tabTypeCL)(arete) == TANGENTE_CL)
      {
        k.cas = COTE_TANGENTE;
        k.vplan = Lire((*vplan)(arete));
        k.b = B - C;
        k.c = Vect(k.b, k.vplan);
        k.c1 = k.c * f.ah[1];
        k.c2 = k.c * f.ah[2];
        k.OM = 0.5 * (B + C) - Op;
        k.th1 = k.OM * f.ah[1];
        k.th2 = k.OM * f.ah[2];
        row[0] = (2. * k.th1 - 1.) * k.c1;
        row[1] = (2. * k.th2 - 1.) * k.c2;
        row[2] = k.th2 * k.c1 + k.th1 * k.c2;
        s[i - 1] = k.c * f.N;
      }
      else if (p.voisin[i])
      {
        k.cas = COTE_VOISIN;
        k.d = p.A[p.S[i]] - Op;
        k.th3 = k.d * f.N;
        k.dp = k.d - k.th3 * f.N;
        k.th1 = k.dp * f.ah[1];
        k.th2 = k.dp * f.ah[2];
        row[0] = k.th1 * (k.th1 - 1.);
        row[1] = k.th2 * (k.th2 - 1.);
        row[2] = k.th1 * k.th2;
        s[i - 1] = k.th3;
      }
      else
      {
        k.cas = COTE_LIBRE;
        k.b = B - C;
        k.t = Vect(f.N, k.b);
        k.t1 = k.t * f.ah[1];
        k.t2 = k.t * f.ah[2];
        row[0] = k.t1 * k.t1;
        row[1] = k.t2 * k.t2;
        row[2] = k.t1 * k.t2;
        s[i - 1] = 0.;
      }
    }
    sm = Vec3{s[0], s[1], s[2]};
  }

  // The notation line, Op, N and the four points of each side, with the construction of
  // the neighbour row for each side whose outer node differs from D (sans_tangente: only
  // when that row is the side's, not replaced by a tangent condition).
  void Affiche(const Patch& p, const BaseH& aiH, bool sans_tangente) const
  {
    auto C3 = [](const Vec3& v) { return Coordonnee3(v.x, v.y, v.z); };
    std::cout << "\n pour chaque cote : on utilise les notations : triangle principal DBC et     secondaire BAC"
              << "\n Op= " << C3(Op) << "\n N= " << C3(f.N);
    for (int i = 1; i <= 3; ++i)
    {
      const Cote& k = co[i];
      std::cout << "\n cote : " << i << "\n  D= " << C3(p.A[p.P[i]]) << "\n B= " << C3(p.A[p.Q[i]])
                << "\n C= " << C3(p.A[p.R[i]]) << "\n A= " << C3(p.A[p.S[i]]) << "\n aiH(1)= " << aiH.Coordo(1)
                << "\n aiH(2)= " << aiH.Coordo(2);
      if (p.voisin[i] && (!sans_tangente || k.cas == COTE_VOISIN))
      {
        // for a tangent side the neighbour row is shown as the test builds it
        const Vec3 d = p.A[p.S[i]] - Op;
        const double th3 = d * f.N;
        const Vec3 dp = d - th3 * f.N;
        std::cout << "\n  OpA = A - Op= " << C3(d) << "\n OpAp = OpA - theta3 * N= " << C3(dp)
                  << "\n theta1= OpAp * aiH(1)= " << dp * f.ah[1] << " theta2= OpAp * aiH(2)= " << dp * f.ah[2]
                  << " "
                  << "\n  mat(ncot,1) = theta1 * (theta1 - 1.) "
                  << "\n  mat(ncot,2) = theta2 * (theta2 - 1.)"
                  << "\n  mat(ncot,3) = theta1 * theta2"
                  << "\n  sm(ncot) = theta3";
      }
    }
    std::cout << std::endl;
  }
};

}  // namespace

}  // namespace sfe_courbure

Tenseur_ns2BB Met_Sfe1::Courbure4(const Tableau<Coordonnee3>& tab_coor, const BaseB& aiB, const BaseH& aiH,
                                  const Tableau<EnuTypeCL>& tabTypeCL, const Tableau<Coordonnee3>& vplan)
{
  using namespace sfe_courbure;
  const Patch p(tab_coor, indi, nbNoeudFacette);
  const Etat4 s(p, aiB, aiH, &tabTypeCL, &vplan);
  const Vec3 X = s.mat.Inverse() * s.sm;
  Tenseur_ns2BB b(2. * X.x, 2. * X.y, X.z, X.z);
  VerifieFinie(b, "Met_Sfe1::Courbure4(...");
  return b;
}

void Met_Sfe1::Dcourbure4(const Tableau<Coordonnee3>& tab_coor, const BaseB& aiB, const Tableau<BaseB>& DaiB,
                          const BaseH& aiH, const Tableau<BaseH>& DaiH, Tenseur_ns2BB& curb,
                          TabOper<Tenseur_ns2BB>& dcurb, const Tableau<EnuTypeCL>& tabTypeCL,
                          const Tableau<Coordonnee3>& vplan)
{
  using namespace sfe_courbure;
  const Patch p(tab_coor, indi, nbNoeudFacette);
  const Etat4 s(p, aiB, aiH, &tabTypeCL, &vplan);
  const Facette& f = s.f;
  const M3 mati = s.mat.Inverse();
  if (ParaGlob::NiveauImpression() > 3 && mati.MaxiValAbs() > ConstMath::grand)
  {
    std::cout << "\n *** Met_Sfe1::Dcourbure4, mati.MaxiValAbs(i,j) est trop grand  :\n mat= " << s.mat.Pleine()
              << "\n inverse de mat: mati= " << mati.Pleine();
    s.Affiche(p, aiH, true);
  }
  const Vec3 X = mati * s.sm;
  Ecrit(curb, 2. * X.x, X.z, X.z, 2. * X.y);
  VerifieFinie(curb, "Met_Sfe1::Dcourbure4(...");
  const int nbddl = 3 * (nbNoeudFacette + 3);
  for (int q = 1; q <= nbddl; ++q)
  {
    // only the vertices move the facet: its base and normal vary for dof 1 to 9 only
    Vec3 da[3], dah[3];
    if (q <= 9)
    {
      const BaseB& db = DaiB(q);
      const BaseH& dh = DaiH(q);
      for (int al = 1; al <= 2; ++al)
      {
        da[al] = Lire(db, al);
        dah[al] = Lire(dh, al);
      }
    }
    const Vec3 dN = f.DN(q, da[1], da[2]);
    const Vec3 dOp = p.D(1, q);
    M3 dmat;
    double dsm[3] = {0., 0., 0.};
    for (int i = 1; i <= 3; ++i)
    {
      const Etat4::Cote& k = s.co[i];
      double* row = dmat.a[i - 1];
      switch (k.cas)
      {
        case COTE_TANGENTE:
        {
          const Vec3 dB = p.D(p.Q[i], q), dC = p.D(p.R[i], q);
          const Vec3 dc = Vect(dB - dC, k.vplan);
          const double dc1 = dc * f.ah[1] + k.c * dah[1];
          const double dc2 = dc * f.ah[2] + k.c * dah[2];
          const Vec3 dOM = 0.5 * (dB + dC) - dOp;
          const double dth1 = dOM * f.ah[1] + k.OM * dah[1];
          const double dth2 = dOM * f.ah[2] + k.OM * dah[2];
          row[0] = 2. * dth1 * k.c1 + (2. * k.th1 - 1.) * dc1;
          row[1] = 2. * dth2 * k.c2 + (2. * k.th2 - 1.) * dc2;
          row[2] = dth2 * k.c1 + k.th2 * dc1 + dth1 * k.c2 + k.th1 * dc2;
          dsm[i - 1] = dc * f.N + k.c * dN;
          break;
        }
        case COTE_VOISIN:
        {
          const Vec3 dd = p.D(p.S[i], q) - dOp;
          const double dth3 = dd * f.N + k.d * dN;
          const Vec3 ddp = dd - dth3 * f.N - k.th3 * dN;
          const double dth1 = ddp * f.ah[1] + k.dp * dah[1];
          const double dth2 = ddp * f.ah[2] + k.dp * dah[2];
          row[0] = (2. * k.th1 - 1.) * dth1;
          row[1] = (2. * k.th2 - 1.) * dth2;
          row[2] = k.th1 * dth2 + dth1 * k.th2;
          dsm[i - 1] = dth3;
          break;
        }
        case COTE_LIBRE:
        {
          const Vec3 db = p.D(p.Q[i], q) - p.D(p.R[i], q);
          const Vec3 dt = Vect(dN, k.b) + Vect(f.N, db);
          const double dt1 = dt * f.ah[1] + k.t * dah[1];
          const double dt2 = dt * f.ah[2] + k.t * dah[2];
          row[0] = 2. * k.t1 * dt1;
          row[1] = 2. * k.t2 * dt2;
          row[2] = k.t1 * dt2 + dt1 * k.t2;
          break;
        }
      }
    }
    const Vec3 dX = mati * (Vec3{dsm[0], dsm[1], dsm[2]} - dmat * X);
    Tenseur_ns2BB& dcb = dcurb(q);
    Ecrit(dcb, 2. * dX.x, dX.z, dX.z, 2. * dX.y);
    VerifieFinie(dcb, "Met_Sfe1::Dcourbure4(...");
  }
}

int Met_Sfe1::Test_courbure_anormale4(double seuil, const Tableau<Coordonnee3>& tab_coor, const BaseB& aiB,
                                      const BaseH& aiH)
{
  using namespace sfe_courbure;
  const Patch p(tab_coor, indi, nbNoeudFacette);
  const Etat4 s(p, aiB, aiH, nullptr, nullptr);
  const double det = s.mat.Det();
  // a degenerate patch (non-finite determinant) is abnormal too
  if (std::fabs(det) >= seuil) return 1;
  if (ParaGlob::NiveauImpression() > 5)
  {
    std::cout << "\n *** Met_Sfe1::Test_courbure_anormale4, determinant trop petit = " << det
              << " \n mat= " << s.mat.Pleine();
    s.Affiche(p, aiH, false);
  }
  return 0;
}

void Met_Sfe1::Verif_Dcourbure(const Tableau<Noeud*>& tab_noeud, bool gradV_instantane, const Mat_pleine& dphi,
                               int nombre_noeud, const Vecteur& phi, const Mat_pleine& dphiH, const Vecteur& phiH,
                               const Epai* epas, const Tableau<EnuTypeCL>& tabTypeCL,
                               const Tableau<Coordonnee3>& vplan)
{
  using namespace sfe_courbure;
  if (indic_Verif_DcourbureSFE == 0)
    std::cout << "\n ****verification du calcul de la variation de courbure ****"
              << "\n Met_Sfe1::Verif_Dcourbure(.. \n";
  indic_Verif_DcourbureSFE++;
  if (!d_aiB_tdt || !d_aiH_tdt || !aiB_tdt || !aiH_tdt)
  {
    std::cout << "\n *** Met_Sfe1::Verif_Dcourbure(..: les variations de la base de la facette a t+dt "
              << "ne sont pas calculees, pas de verification " << std::endl;
    return;
  }
  // the normal at t+dt strips the numerical variations of the dual base
  Calcul_N_tdt();
  const Vec3 N = {N_tdt(1), N_tdt(2), N_tdt(3)};

  Met_Sfe1 plus(*this), moins(*this);
  const double delta = ConstMath::unpeupetit;
  const double mini = ConstMath::pasmalpetit;
  const double diffpourcent = 0.1;
  int erreur[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  bool premier_calcul = true;
  const int dim = ParaGlob::Dimension();

  // 0: accepted; 1: one of the two is (nearly) zero and the other is not small; 2: both
  // differ by more than diffpourcent.
  auto Compare = [&](double num, double ana) {
    const double m = std::fmax(std::fabs(num), std::fabs(ana));
    if (std::fabs(num - ana) <= diffpourcent * m) return 0;
    if (std::fmin(std::fabs(num), std::fabs(ana)) <= mini) return (m > 50. * delta) ? 1 : 0;
    return 2;
  };

  int r = 1;
  const int nbn = tab_noeud.Taille();
  for (int i = 1; i <= nbn; ++i)
  {
    // an outer slot that repeats the vertex opposite its edge has no dof of its own
    if (i > nbNoeudFacette && tab_noeud(i)->Num_noeud() == tab_noeud(i - nbNoeudFacette)->Num_noeud())
    {
      r += 3;
      continue;
    }
    Noeud& noe = *tab_noeud(i);
    for (int j = 1; j <= dim; ++j, ++r)
    {
      const Coordonnee X0 = *noe.Coord2();
      Coordonnee X = X0;
      X(j) = X0(j) + delta;
      noe.Change_coord2(X);
      plus.CalSfe1_explicit_tdt(tab_noeud, gradV_instantane, dphi, nombre_noeud, phi, premier_calcul, dphiH, phiH,
                                epas, tabTypeCL, vplan);
      X(j) = X0(j) - delta;
      noe.Change_coord2(X);
      moins.CalSfe1_explicit_tdt(tab_noeud, gradV_instantane, dphi, nombre_noeud, phi, premier_calcul, dphiH,
                                 phiH, epas, tabTypeCL, vplan);
      noe.Change_coord2(X0);
      premier_calcul = false;

      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= dim; ++l)
        {
          const double vp = (*plus.aiB_tdt)(k)(l), vm = (*moins.aiB_tdt)(k)(l);
          const double num = (vp - vm) / (2. * delta);
          const double ana = (*d_aiB_tdt)(r)(k)(l);
          const int res = Compare(num, ana);
          if (res == 0) continue;
          erreur[res - 1]++;
          std::cout << "\ndaiB(" << r << ")(" << k << ")(" << l << ")= " << num << ",(*d_aiB_tdt)(" << r << ")(" << k
                    << ")(" << l << ")= " << ana;
          if (res == 1) std::cout << " aiB(xi+delta)=" << vp << " aiB(xi-delta)=" << vm;
        }
      for (int m = 1; m <= 2; ++m)
      {
        Vec3 dnum = (Lire(*plus.aiH_tdt, m) - Lire(*moins.aiH_tdt, m)) / (2. * delta);
        dnum = dnum - (dnum * N) * N;
        const double cn[3] = {dnum.x, dnum.y, dnum.z};
        for (int n = 1; n <= dim; ++n)
        {
          const double num = cn[n - 1];
          const double ana = (*d_aiH_tdt)(r)(m)(n);
          const int res = Compare(num, ana);
          if (res == 0) continue;
          erreur[2 + res - 1]++;
          std::cout << "\ndaiH(" << r << ")(" << m << ")(" << n << ")= " << num << ",(*d_aiH_tdt)(" << r << ")(" << m
                    << ")(" << n << ")= " << ana;
          if (res == 1)
            std::cout << " aiH_(xi+delta)=" << (*plus.aiH_tdt)(m)(n) << " aiH_(xi-delta)=" << (*moins.aiH_tdt)(m)(n);
        }
      }
      for (int a = 1; a <= 2; ++a)
        for (int b = 1; b <= 2; ++b)
        {
          const double num = (plus.curb_tdt(a, b) - moins.curb_tdt(a, b)) / (2. * delta);
          const double ana = dcurb_tdt(r)(a, b);
          const int res = Compare(num, ana);
          if (res == 0) continue;
          erreur[8 + res - 1]++;
          std::cout << "\nd_curb(" << r << ")(" << a << "," << b << ")= " << num << ",dcurb_tdt(" << r << ")(" << a
                    << "," << b << ")= " << ana;
          if (res == 1) std::cout << "\n curbe= " << plus.curb_tdt << " " << moins.curb_tdt;
        }
    }
  }
  bool faute = false;
  for (int e : erreur) faute = faute || (e != 0);
  if (faute)
  {
    std::cout << "\n erreur dans le calcul analytique des derivees de la courbure"
              << "\n Met_Sfe1::Verif_Dcourbure(.."
              << " , numero de passage = " << indic_Verif_DcourbureSFE << " erreur = ";
    for (int e : erreur) std::cout << e << " ";
  }
  std::cout << std::endl;
}
