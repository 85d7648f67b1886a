// Uniaxial-stress wrapper: passage of the element's 1D metric and strain to the 3D ones
// handed to the inner law, their refresh when the ratios change, the ratios from the
// volume change, the condensation coefficients, invariants and cumulated strains; the
// point data and the temperatures of the inner law.

#include <algorithm>
#include <cmath>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "geometry/MathUtil2.h"
#include "laws/plane_stress_wrappers/DefTransverse.h"
#include "laws/plane_stress_wrappers/LoiContraintesPlanesDouble.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace {

// Sizes a storage table and its pointer table, re-pointing when the size changes.
template <class S, class P>
void Taille_et_pointeurs(Tableau<S>& stock, Tableau<P*>& pointeurs, int n)
{
  if (stock.Taille() == n && pointeurs.Taille() == n)
    return;
  stock.Change_taille(n);
  pointeurs.Change_taille(n);
  for (int i = 1; i <= n; ++i) pointeurs(i) = &stock(i);
}

double Norme3(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

void Produit_vectoriel(const double a[3], const double b[3], double r[3])
{
  r[0] = a[1] * b[2] - a[2] * b[1];
  r[1] = a[2] * b[0] - a[0] * b[2];
  r[2] = a[0] * b[1] - a[1] * b[0];
}

// Trace, II (A_i^j A_j^i) and determinant of a 3x3 mixed matrix.
void Invariants3(const double a[3][3], double& tr, double& II, double& det)
{
  tr = a[0][0] + a[1][1] + a[2][2];
  II = 0.;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) II += a[i][j] * a[j][i];
  det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
        a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
}

// A_i^j = e_ik g^kj.
void Mixte(const TenseurBB& e, const TenseurHH& g, double a[3][3])
{
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      double s = 0.;
      for (int k = 0; k < 3; ++k) s += e(i + 1, k + 1) * g(k + 1, j + 1);
      a[i][j] = s;
    }
}

}  // namespace

// ------------------------------------------------------------------ metric

void LoiContraintesPlanesDouble::Repere_transverse(const BaseB& base_element, Deformation::Stmet& repere, BaseB& giB,
                                                   BaseH& giH, bool umat)
{
  double V[3][3];
  for (int k = 0; k < 3; ++k) V[0][k] = giB(1)(k + 1);
  const double n1 = Norme3(V[0]);
  KV_VERIF(n1 > ConstMath::trespetit, "\n erreur, division par zero ");
  for (int k = 0; k < 3; ++k) V[0][k] /= n1;
  if (!umat && base_element.NbVecteur() >= 2)
  {
    double g2[3];
    for (int k = 0; k < 3; ++k) g2[k] = base_element(2)(k + 1);
    Produit_vectoriel(V[0], g2, V[2]);
    const double n3 = Norme3(V[2]);
    KV_VERIF(n3 > ConstMath::trespetit, "\n erreur, division par zero ");
    for (int k = 0; k < 3; ++k) V[2][k] /= n3;
    Produit_vectoriel(V[2], V[0], V[1]);
  }
  else
  {
    CoordonneeB& v1 = Vi_B.CoordoB(1);
    CoordonneeB& v2 = Vi_B.CoordoB(2);
    CoordonneeB& v3 = Vi_B.CoordoB(3);
    for (int k = 0; k < 3; ++k) v1(k + 1) = V[0][k];
    MathUtil2::Def_vecteurs_plan(v1, v2, v3);
    for (int k = 0; k < 3; ++k)
    {
      V[1][k] = v2(k + 1);
      V[2][k] = v3(k + 1);
    }
  }
  // the frame is orthonormal: its dual vectors have the same components
  for (int a = 1; a <= 3; ++a)
    for (int k = 1; k <= 3; ++k)
    {
      Vi_B.CoordoB(a)(k) = V[a - 1][k - 1];
      Vi_H.CoordoH(a)(k) = V[a - 1][k - 1];
    }
  if (repere.Vide())
    repere = Deformation::Stmet(3, 3);
  repere.Prend_bases(Vi_B, Vi_H);
  for (int a = 2; a <= 3; ++a)
    for (int k = 1; k <= 3; ++k)
    {
      giB.CoordoB(a)(k) = V[a - 1][k - 1];
      giH.CoordoH(a)(k) = V[a - 1][k - 1];
    }
  if (umat)
    for (int k = 1; k <= 3; ++k) giH.CoordoH(1)(k) = V[0][k - 1];
}

bool LoiContraintesPlanesDouble::Ratios_sur_metrique(SaveCP2& save, bool umat)
{
  for (Tenseur3BB* g : {&gijBB_0_3D, &gijBB_t_3D, &gijBB_tdt_3D})
  {
    g->Coor(2, 2) = 1.;
    g->Coor(3, 3) = 1.;
  }
  for (Tenseur3HH* g : {&gijHH_0_3D, &gijHH_t_3D, &gijHH_tdt_3D})
  {
    g->Coor(2, 2) = 1.;
    g->Coor(3, 3) = 1.;
  }
  bool premier = false;
  if (umat)
  {
    if (save.h_tsurh0 == 0.)
      save.h_tsurh0 = save.hsurh0 = 1.;
    if (save.hsurh0 == 0.)
      save.hsurh0 = save.h_tsurh0;
    if (save.b_tsurb0 == 0.)
      save.b_tsurb0 = save.bsurb0 = 1.;
    if (save.bsurb0 == 0.)
      save.bsurb0 = save.b_tsurb0;
  }
  else if (save.h_tsurh0 == 0.)
  {
    save.h_tsurh0 = save.hsurh0 = save.b_tsurb0 = save.bsurb0 = 1.;
    premier = true;
  }
  else
  {
    if (save.hsurh0 == 0.)
      save.hsurh0 = save.h_tsurh0;
    if (save.bsurb0 == 0.)
      save.bsurb0 = save.b_tsurb0;
  }
  const double ht = save.h_tsurh0, h = save.hsurh0, bt = save.b_tsurb0, b = save.bsurb0;
  for (int k = 1; k <= 3; ++k)
  {
    giB_t_3D.CoordoB(2)(k) *= bt;
    giH_t_3D.CoordoH(2)(k) /= bt;
    giB_tdt_3D.CoordoB(2)(k) *= b;
    giH_tdt_3D.CoordoH(2)(k) /= b;
    giB_t_3D.CoordoB(3)(k) *= ht;
    giH_t_3D.CoordoH(3)(k) /= ht;
    giB_tdt_3D.CoordoB(3)(k) *= h;
    giH_tdt_3D.CoordoH(3)(k) /= h;
  }
  gijBB_t_3D.Coor(3, 3) = ht * ht;
  gijHH_t_3D.Coor(3, 3) = 1. / (ht * ht);
  gijBB_tdt_3D.Coor(3, 3) = h * h;
  gijHH_tdt_3D.Coor(3, 3) = 1. / (h * h);
  gijBB_t_3D.Coor(2, 2) = bt * bt;
  gijHH_t_3D.Coor(2, 2) = 1. / (bt * bt);
  gijBB_tdt_3D.Coor(2, 2) = b * b;
  gijHH_tdt_3D.Coor(2, 2) = 1. / (b * b);
  return premier;
}

void LoiContraintesPlanesDouble::Passage_metrique_ordre1_vers_3(const Met_abstraite::Impli& ex)
{
  SaveCP2& save = Save_en_cours();
  grad_t = ex.gradVmoyBB_t != nullptr;
  grad_tdt = ex.gradVmoyBB_tdt != nullptr;
  gradV_tdt = ex.gradVBB_tdt != nullptr;
  const Tableau<TenseurBB*>* d_grad[4] = {ex.d_gradVmoyBB_t, ex.d_gradVmoyBB_tdt, ex.d_gradVBB_t, ex.d_gradVBB_tdt};
  Tableau<Tenseur_ns3BB>* d_grad_3D[4] = {&d_gradVmoyBB_t_3D, &d_gradVmoyBB_tdt_3D, &d_gradVBB_t_3D,
                                          &d_gradVBB_tdt_3D};
  Tableau<TenseurBB*>* d_grad_3D_P[4] = {&d_gradVmoyBB_t_3D_P, &d_gradVmoyBB_tdt_3D_P, &d_gradVBB_t_3D_P,
                                         &d_gradVBB_tdt_3D_P};
  for (int g = 0; g < 4; ++g)
  {
    avec_d_grad[g] = d_grad[g] != nullptr;
    if (avec_d_grad[g])
      Taille_et_pointeurs(*d_grad_3D[g], *d_grad_3D_P[g], d_grad[g]->Taille());
  }
  const int nb_ddl = ex.d_giB_tdt != nullptr ? ex.d_giB_tdt->Taille() : 0;
  KV_VERIF(ex.d_giH_tdt == nullptr || ex.d_giH_tdt->Taille() == nb_ddl,
           "\n **** sans doute une erreur: (ex.d_giB_tdt->Taille() " << nb_ddl << " != ex.d_giH_tdt->Taille()) "
                                                                    << ex.d_giH_tdt->Taille());
  if (d_giB_tdt_3D.Taille() != nb_ddl)
    d_giB_tdt_3D.Change_taille(nb_ddl);
  if (d_giH_tdt_3D.Taille() != nb_ddl)
    d_giH_tdt_3D.Change_taille(nb_ddl);
  Taille_et_pointeurs(d_gijBB_tdt_3D, d_gijBB_tdt_3D_P, ex.d_gijBB_tdt != nullptr ? ex.d_gijBB_tdt->Taille() : 0);
  Taille_et_pointeurs(d_gijHH_tdt_3D, d_gijHH_tdt_3D_P, ex.d_gijHH_tdt != nullptr ? ex.d_gijHH_tdt->Taille() : 0);
  const int nb_jac = ex.d_jacobien_tdt != nullptr ? ex.d_jacobien_tdt->Taille() : 0;
  if (d_jacobien_tdt_3D.Taille() != nb_jac)
    d_jacobien_tdt_3D.Change_taille(nb_jac);
  avec_d2 = ex.d2_gijBB_tdt != nullptr;
  if (avec_d2)
  {
    const int n1 = ex.d2_gijBB_tdt->Taille1(), n2 = ex.d2_gijBB_tdt->Taille2();
    if (d2_gijBB_tdt_3D.Taille1() != n1 || d2_gijBB_tdt_3D.Taille2() != n2)
    {
      d2_gijBB_tdt_3D.Change_taille(n1, n2);
      d2_gijBB_tdt_3D_P.Change_taille(n1, n2);
      for (int i = 1; i <= n1; ++i)
        for (int j = 1; j <= n2; ++j) d2_gijBB_tdt_3D_P(i, j) = &d2_gijBB_tdt_3D(i, j);
    }
  }
  Relie_metriques();
  // the time-0 quantities are taken at every call: the law serves every point
  const bool premier_repere = save.meti_ref_00.Vide();
  impli_3D.Passage_de_Ordre1_vers_Ordre3(ex, true, 0);
  Reperes_transverses(save, premier_repere, *ex.giB_0, *ex.giB_t, *ex.giB_tdt, false);
  const bool premier = Ratios_sur_metrique(save, false);
  if (save.d_hsurh0.Taille() != nb_ddl)
    save.d_hsurh0.Change_taille(nb_ddl);
  if (save.d_bsurb0.Taille() != nb_ddl)
    save.d_bsurb0.Change_taille(nb_ddl);
  if (Permet_affichage() > 8)
  {
    std::cout << "\n LoiContraintesPlanesDouble::Passage_metrique_ordre1_vers_3(";
    std::cout << "\n 4) base giB_tdt_3D(1) " << giB_tdt_3D(1) << " giB_tdt_3D(2) " << giB_tdt_3D(2)
              << " giB_tdt_3D(3) " << giB_tdt_3D(3);
  }
  if (premier)
    return;
  const double h = save.hsurh0, b = save.bsurb0;
  for (int i = 1; i <= nb_ddl; ++i)
  {
    BaseB& dgB = d_giB_tdt_3D(i);
    BaseH& dgH = d_giH_tdt_3D(i);
    for (int k = 1; k <= 3; ++k)
    {
      dgB.CoordoB(3)(k) = save.d_hsurh0(i) * save.meti_ref_tdt.GiB(3, k);
      dgH.CoordoH(3)(k) = -dgB(3)(k) / (h * h);
      dgB.CoordoB(2)(k) = save.d_bsurb0(i) * save.meti_ref_tdt.GiB(2, k);
      dgH.CoordoH(2)(k) = -dgB(2)(k) / (b * b);
    }
    if (i <= d_gijBB_tdt_3D.Taille())
    {
      double s3 = 0., s2 = 0., t3 = 0., t2 = 0.;
      for (int k = 1; k <= 3; ++k)
      {
        s3 += dgB(3)(k) * giB_tdt_3D(3)(k);
        s2 += dgB(2)(k) * giB_tdt_3D(2)(k);
        t3 += dgH(3)(k) * giH_tdt_3D(3)(k);
        t2 += dgH(2)(k) * giH_tdt_3D(2)(k);
      }
      d_gijBB_tdt_3D(i).Coor(3, 3) = 2. * s3;
      d_gijBB_tdt_3D(i).Coor(2, 2) = 2. * s2;
      if (i <= d_gijHH_tdt_3D.Taille())
      {
        d_gijHH_tdt_3D(i).Coor(3, 3) = 2. * t3;
        d_gijHH_tdt_3D(i).Coor(2, 2) = 2. * t2;
      }
    }
  }
}

void LoiContraintesPlanesDouble::Passage_metrique_ordre1_vers_3(const Met_abstraite::Expli_t_tdt& ex)
{
  SaveCP2& save = Save_en_cours();
  grad_t = ex.gradVmoyBB_t != nullptr;
  grad_tdt = ex.gradVmoyBB_tdt != nullptr;
  gradV_tdt = ex.gradVBB_tdt != nullptr;
  Taille_et_pointeurs(d_gijBB_tdt_3D, d_gijBB_tdt_3D_P, ex.d_gijBB_tdt != nullptr ? ex.d_gijBB_tdt->Taille() : 0);
  Relie_metriques();
  const bool premier_repere = save.meti_ref_00.Vide();
  expli_3D.Passage_de_Ordre1_vers_Ordre3(ex, true, 0);
  Reperes_transverses(save, premier_repere, *ex.giB_0, *ex.giB_t, *ex.giB_tdt, false);
  Ratios_sur_metrique(save, false);
}

void LoiContraintesPlanesDouble::Passage_metrique_ordre1_vers_3(const Met_abstraite::Umat_cont& ex)
{
  SaveCP2& save = Save_en_cours();
  grad_t = ex.gradVmoyBB_t != nullptr;
  grad_tdt = ex.gradVmoyBB_tdt != nullptr;
  gradV_tdt = ex.gradVBB_tdt != nullptr;
  Relie_metriques();
  const bool premier_repere = save.meti_ref_00.Vide();
  umat_cont_3D.Passage_de_Ordre1_vers_Ordre3(ex, true, 0);
  Reperes_transverses(save, premier_repere, *ex.giB_0, *ex.giB_t, *ex.giB_tdt, true);
  Ratios_sur_metrique(save, true);
}

// The frames at 0, t and t+dt: at the point's first call the frame at 0 is built and stored,
// then it is read back from the record (the first vector too for the exchange record).
void LoiContraintesPlanesDouble::Reperes_transverses(SaveCP2& save, bool premier_repere, const BaseB& giB_0,
                                                     const BaseB& giB_t, const BaseB& giB_tdt, bool umat)
{
  if (premier_repere)
  {
    save.meti_ref_tdt = save.meti_ref_t = save.meti_ref_00 = Deformation::Stmet(3, 3);
    Repere_transverse(giB_0, save.meti_ref_00, giB_0_3D, giH_0_3D, umat);
  }
  else
    for (int a = umat ? 1 : 2; a <= 3; ++a)
      for (int k = 1; k <= 3; ++k)
      {
        if (a > 1)
          giB_0_3D.CoordoB(a)(k) = save.meti_ref_00.GiB(a, k);
        giH_0_3D.CoordoH(a)(k) = save.meti_ref_00.GiH(a, k);
      }
  Repere_transverse(giB_t, save.meti_ref_t, giB_t_3D, giH_t_3D, umat);
  Repere_transverse(giB_tdt, save.meti_ref_tdt, giB_tdt_3D, giH_tdt_3D, umat);
}

// ------------------------------------------------------------------ strains

void LoiContraintesPlanesDouble::Passage_deformation_volume_ordre1_vers_3(
    TenseurBB& DepsBB, TenseurBB& epsBB_tdt, Tableau<TenseurBB*>* d_epsBB, TenseurBB& delta_epsBB,
    const double& jacobien_0, double& jacobien, Vecteur* d_jacobien_tdt, const double& jacobien_t)
{
  SaveCP2& save = Save_en_cours();
  Deps_BB_3D.Inita(0.);
  eps_BB_3D.Inita(0.);
  delta_eps_BB_3D.Inita(0.);
  Deps_BB_3D.Coor(1, 1) = DepsBB(1, 1);
  eps_BB_3D.Coor(1, 1) = epsBB_tdt(1, 1);
  delta_eps_BB_3D.Coor(1, 1) = delta_epsBB(1, 1);
  const double h = save.hsurh0, ht = save.h_tsurh0, b = save.bsurb0, bt = save.b_tsurb0;
  if (d_epsBB != nullptr)
  {
    Taille_et_pointeurs(d_eps_BB_3D, d_eps_BB_3D_P, d_epsBB->Taille());
    for (int i = 1; i <= d_epsBB->Taille(); ++i)
    {
      d_eps_BB_3D(i).Inita(0.);
      d_eps_BB_3D(i).Coor(1, 1) = (*(*d_epsBB)(i))(1, 1);
    }
    if (save.d_hsurh0.Taille() != d_epsBB->Taille())
      save.d_hsurh0.Change_taille(d_epsBB->Taille());
    if (save.d_bsurb0.Taille() != d_epsBB->Taille())
      save.d_bsurb0.Change_taille(d_epsBB->Taille());
  }
  jacobien_0_3D = jacobien_0;
  jacobien_tdt_1D = jacobien;
  jacobien_tdt_3D = b * h * jacobien;
  jacobien_t_3D = bt * ht * jacobien_t;
  const double unSurDeltat = DefTransverse::Inverse_pas_de_temps("");
  if (calcul_en_3D_via_direction_quelconque && save.eps_mecaBB)
  {
    pt_integ_3D.EpsBB() = *save.eps_mecaBB;
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= i; ++j)
      {
        const double d = (*save.eps_mecaBB)(i, j) - (*save.eps_mecaBB_t)(i, j);
        pt_integ_3D.DeltaEpsBB().Coor(i, j) = d;
        pt_integ_3D.DepsBB().Coor(i, j) = d * unSurDeltat;
      }
  }
  else
  {
    const DefTransverse::Famille f = DefTransverse::Famille_de(
        type_de_deformation, "\n LoiContraintesPlanesDouble::Passage_deformation_volume_ordre1_vers_3 \n");
    eps_BB_3D.Coor(3, 3) = DefTransverse::Composante(f, h);
    delta_eps_BB_3D.Coor(3, 3) = DefTransverse::Increment(f, h, ht);
    eps_BB_3D.Coor(2, 2) = DefTransverse::Composante(f, b);
    delta_eps_BB_3D.Coor(2, 2) = DefTransverse::Increment(f, b, bt);
    Deps_BB_3D.Coor(3, 3) = delta_eps_BB_3D(3, 3) * unSurDeltat;
    Deps_BB_3D.Coor(2, 2) = delta_eps_BB_3D(2, 2) * unSurDeltat;
    if (d_epsBB != nullptr)
      for (int i = 1; i <= d_epsBB->Taille(); ++i)
      {
        d_eps_BB_3D(i).Coor(3, 3) = save.d_hsurh0(i) * DefTransverse::Derivee(f, h);
        d_eps_BB_3D(i).Coor(2, 2) = save.d_bsurb0(i) * DefTransverse::Derivee(f, b);
      }
  }
  if (d_jacobien_tdt != nullptr)
  {
    if (d_jacobien_tdt_3D.Taille() != d_jacobien_tdt->Taille())
      d_jacobien_tdt_3D.Change_taille(d_jacobien_tdt->Taille());
    for (int i = 1; i <= d_jacobien_tdt->Taille(); ++i)
      d_jacobien_tdt_3D(i) = b * h * (*d_jacobien_tdt)(i) +
                             jacobien * (b * save.d_hsurh0(i) + h * save.d_bsurb0(i));
  }
}

void LoiContraintesPlanesDouble::Mise_a_jour_deformations_et_Jacobien_en_3D()
{
  SaveCP2& save = Save_en_cours();
  const double h = save.hsurh0, ht = save.h_tsurh0, b = save.bsurb0, bt = save.b_tsurb0;
  jacobien_tdt_3D = h * jacobien_tdt_1D * b;
  const DefTransverse::Famille f = DefTransverse::Famille_de(
      type_de_deformation, "\n LoiContraintesPlanesDouble::Mise_a_jour_deformations_et_Jacobien_en_3D \n");
  const double unSurDeltat = DefTransverse::Inverse_pas_de_temps("");
  eps_BB_3D.Coor(3, 3) = DefTransverse::Composante(f, h);
  delta_eps_BB_3D.Coor(3, 3) = DefTransverse::Increment(f, h, ht);
  eps_BB_3D.Coor(2, 2) = DefTransverse::Composante(f, b);
  delta_eps_BB_3D.Coor(2, 2) = DefTransverse::Increment(f, b, bt);
  Deps_BB_3D.Coor(3, 3) = delta_eps_BB_3D(3, 3) * unSurDeltat;
  Deps_BB_3D.Coor(2, 2) = delta_eps_BB_3D(2, 2) * unSurDeltat;
}

void LoiContraintesPlanesDouble::Ratios_dans_metrique_tdt(double h, double b)
{
  const SaveCP2& save = Save_en_cours();
  for (int k = 1; k <= 3; ++k)
  {
    const double v2 = save.meti_ref_tdt.GiB(2, k), v3 = save.meti_ref_tdt.GiB(3, k);
    giB_tdt_3D.CoordoB(3)(k) = h * v3;
    giH_tdt_3D.CoordoH(3)(k) = v3 / h;
    giB_tdt_3D.CoordoB(2)(k) = b * v2;
    giH_tdt_3D.CoordoH(2)(k) = v2 / b;
  }
  gijBB_tdt_3D.Coor(3, 3) = h * h;
  gijHH_tdt_3D.Coor(3, 3) = 1. / (h * h);
  gijBB_tdt_3D.Coor(2, 2) = b * b;
  gijHH_tdt_3D.Coor(2, 2) = 1. / (b * b);
}

// ------------------------------------------------------------------ ratios from the volume change

void LoiContraintesPlanesDouble::Borne_rapport_volume(double& r)
{
  if (r < mini_hsurh0)
  {
    if (Permet_affichage() > 3)
      std::cout << "\n *** attention hsurh0 " << r << ", est inferieur a la limite fixee " << mini_hsurh0
                << " on le ramene a la limite ";
    r = mini_hsurh0;
  }
  if (r > maxi_hsurh0)
  {
    if (Permet_affichage() > 3)
      std::cout << "\n *** attention hsurh0 " << r << ", est superieur a la limite fixee " << maxi_hsurh0
                << " on le ramene a la limite ";
    r = maxi_hsurh0;
  }
}

double LoiContraintesPlanesDouble::Calcul_eps_trans_parVarVolume(const double& jacobien_0,
                                                                 const double& module_compressibilite,
                                                                 const double& jacobien, const TenseurBB& gBB)
{
  SaveCP2& save = Save_en_cours();
  double r = 1.;
  if (std::fabs(module_compressibilite) > 0.)
  {
    // trace of the mixed stress g_ik sigma^kj at t+dt
    double tr = 0.;
    for (int i = 1; i <= 3; ++i)
      for (int k = 1; k <= 3; ++k) tr += gBB(i, k) * sig_HH_3D(k, i);
    r = std::sqrt(jacobien_0 / jacobien * std::exp(tr / (3. * module_compressibilite)));
    Borne_rapport_volume(r);
  }
  save.hsurh0 = save.bsurb0 = r;
  return r;
}

// The ratio makes the 3D strain's trace in the wrapper's measure sigma / 3K, sigma the axial
// mixed stress and eps11 the axial mixed strain: the fixed point of a Hooke law on that measure
// has no transverse stress. Logarithmic: 2 ln r + ln(J/J0) = sigma / 3K; Almansi:
// eps11 + (1 - r^-2) = sigma / 3K.
double LoiContraintesPlanesDouble::Rapport_trans_parVarVolume(double J0, double K, double J, double sig,
                                                              double eps11, double& dr_dJ, double& dr_dsig,
                                                              double& dr_deps) const
{
  dr_dJ = dr_dsig = dr_deps = 0.;
  if (DefTransverse::Famille_de(type_de_deformation, fin_msg_CP2) == DefTransverse::LOGARITHMIQUE)
  {
    const double E = std::exp(sig / (3. * K));
    double r = std::sqrt(J0 / J * E);
    const double rb = std::min(std::max(r, mini_hsurh0), maxi_hsurh0);
    // the derivatives at the bounded ratio, as they always were
    dr_dJ = -(J0 / (J * J)) * E / (2. * rb);
    dr_dsig = (J0 / J) * E / (3. * K) / (2. * rb);
    return r;
  }
  const double q = 1. - (sig / (3. * K) - eps11);
  if (!(q > 0.)) return maxi_hsurh0;  // no ratio gives that trace: the bound
  const double r = 1. / std::sqrt(q), r3 = r * r * r;
  dr_dsig = 0.5 * r3 / (3. * K);
  dr_deps = -0.5 * r3;
  return r;
}

double LoiContraintesPlanesDouble::Calcul_eps_trans_axial_parVarVolume(double J0, double K, double J, double sig,
                                                                       double eps11)
{
  SaveCP2& save = Save_en_cours();
  double r = 1.;
  if (std::fabs(K) > 0.)
  {
    double a, b, c;
    r = Rapport_trans_parVarVolume(J0, K, J, sig, eps11, a, b, c);
    Borne_rapport_volume(r);
  }
  save.hsurh0 = save.bsurb0 = r;
  return r;
}

void LoiContraintesPlanesDouble::Calcul_d_eps_trans_parVarVolume(
    const double& jacobien_0, const double& module_compressibilite, const double& jacobien, const TenseurHH& sigHH,
    const Vecteur& d_jacobien_tdt, const Tableau<TenseurHH*>& d_sigHH, const Tableau<TenseurBB*>& d_gijBB_tdt,
    const TenseurBB& gijBB_tdt, const TenseurBB& epsBB, const Tableau<TenseurBB*>& d_epsBB, const TenseurHH& gijHH_tdt,
    const Tableau<TenseurHH*>* d_gijHH_tdt)
{
  SaveCP2& save = Save_en_cours();
  const int n = save.d_hsurh0.Taille();
  if (!(std::fabs(module_compressibilite) > 0.))
  {
    save.hsurh0 = save.bsurb0 = 1.;
    save.d_hsurh0.Zero();
    save.d_bsurb0.Zero();
    return;
  }
  const double K = module_compressibilite;
  const double sig = gijBB_tdt(1, 1) * sigHH(1, 1);
  double dr_dJ, dr_ds, dr_de;
  double r = Rapport_trans_parVarVolume(jacobien_0, K, jacobien, sig, epsBB(1, 1) * gijHH_tdt(1, 1), dr_dJ, dr_ds,
                                        dr_de);
  r = std::min(std::max(r, mini_hsurh0), maxi_hsurh0);
  save.hsurh0 = save.bsurb0 = r;
  for (int i = 1; i <= n && i <= d_sigHH.Taille(); ++i)
  {
    const double ds = (*d_gijBB_tdt(i))(1, 1) * sigHH(1, 1) + gijBB_tdt(1, 1) * (*d_sigHH(i))(1, 1);
    double d = dr_ds * ds + dr_dJ * d_jacobien_tdt(i);
    if (dr_de != 0.)
    {
      double de = (*d_epsBB(i))(1, 1) * gijHH_tdt(1, 1);
      if (d_gijHH_tdt != nullptr) de += epsBB(1, 1) * (*(*d_gijHH_tdt)(i))(1, 1);
      d += dr_de * de;
    }
    save.d_hsurh0(i) = d;
  }
  save.d_bsurb0 = save.d_hsurh0;
}

// ------------------------------------------------------------------ condensation, invariants

void LoiContraintesPlanesDouble::Calcul_d_eps_eg_11()
{
  const Tenseur3HHHH& D = d_sigma_deps_3D;
  mat_inter(1, 1) = D(2, 2, 2, 2);
  mat_inter(1, 2) = D(2, 2, 3, 3);
  mat_inter(2, 1) = D(3, 3, 2, 2);
  mat_inter(2, 2) = D(3, 3, 3, 3);
  const double det = mat_inter(1, 1) * mat_inter(2, 2) - mat_inter(1, 2) * mat_inter(2, 1);
  if (std::fabs(det) > ConstMath::petit)
  {
    const double r1 = -D(2, 2, 1, 1), r2 = -D(3, 3, 1, 1);
    d_eps_ef_11(1) = (r1 * mat_inter(2, 2) - mat_inter(1, 2) * r2) / det;
    d_eps_ef_11(2) = (mat_inter(1, 1) * r2 - mat_inter(2, 1) * r1) / det;
  }
  else
    d_eps_ef_11.Zero();
}

void LoiContraintesPlanesDouble::Calcul_invariants_et_def_cumul()
{
  SaveCP2& save = Save_en_cours();
  // as at every point: the invariants mixed with the metric at t, the equivalent strains
  // (of the deviators) with that of t+dt
  double e[3][3], de[3][3];
  Mixte(eps_BB_3D, gijHH_t_3D, e);
  Mixte(Deps_BB_3D, gijHH_t_3D, de);
  double tr = 0., II = 0., det = 0.;
  Invariants3(e, tr, II, det);
  save.invariants_deformation(1) = tr;
  save.invariants_deformation(2) = II;
  save.invariants_deformation(3) = det;
  Invariants3(de, tr, II, det);
  save.invariants_vitesse_de_deformation(1) = tr;
  save.invariants_vitesse_de_deformation(2) = II;
  save.invariants_vitesse_de_deformation(3) = det;
  Mixte(eps_BB_3D, gijHH_tdt_3D, e);
  Mixte(delta_eps_BB_3D, gijHH_tdt_3D, de);
  Invariants3(e, tr, II, det);
  const double q_eps = 2. / 3. * (II - tr * tr / 3.);
  double dtr = 0., dII = 0., ddet = 0.;
  Invariants3(de, dtr, dII, ddet);
  const double delta = std::sqrt(std::max(0., 2. / 3. * (dII - dtr * dtr / 3.)));
  save.def_cumulees(1) = save.def_cumulees_t(1) + delta;
  save.def_cumulees(2) = std::sqrt(std::max(0., q_eps));
  // the maximum of the step is taken afresh at each call: a trial never stays in it
  save.def_cumulees(3) = std::max(save.def_cumulees_t(3), save.def_cumulees(2));
  save.def_cumulees(4) = delta;
}

// ------------------------------------------------------------------ point data, temperatures

void LoiContraintesPlanesDouble::CalculGrandeurTravail(const PtIntegMecaInterne& ptintmeca, const Deformation& def,
                                                       Enum_dure temps, const ThermoDonnee& dTP,
                                                       const Met_abstraite::Impli* ex_impli,
                                                       const Met_abstraite::Expli_t_tdt* ex_expli_tdt,
                                                       const Met_abstraite::Umat_cont* ex_umat,
                                                       const List_io<Ddl_etendu>* exclure_dd_etend,
                                                       const List_io<const TypeQuelconque*>* exclure_Q)
{
  Transmet_grandeurs_travail(contexte_travail.Garder(ptintmeca, def, temps, dTP, ex_impli, ex_expli_tdt, ex_umat,
                                                     exclure_dd_etend, exclure_Q));
}

void LoiContraintesPlanesDouble::Transmet_grandeurs_travail(const ContexteGrandeursTravail::Appel& a)
{
  const PtIntegMecaInterne& ptintmeca = *a.ptintmeca;
  SaveCP2& save = Save_en_cours();
  const double unSurDeltat = DefTransverse::Inverse_pas_de_temps("");
  if (calcul_en_3D_via_direction_quelconque && save.eps_mecaBB)
  {
    pt_integ_3D.EpsBB() = *save.eps_mecaBB;
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= i; ++j)
      {
        const double d = (*save.eps_mecaBB)(i, j) - (*save.eps_mecaBB_t)(i, j);
        pt_integ_3D.DeltaEpsBB().Coor(i, j) = d;
        pt_integ_3D.DepsBB().Coor(i, j) = d * unSurDeltat;
      }
  }
  else
  {
    pt_integ_3D.Affectation_1D_a_3D(ptintmeca, true);
    const DefTransverse::Famille f =
        DefTransverse::Famille_de(type_de_deformation, "\n LoiContraintesPlanesDouble::CalculGrandeurTravail \n");
    auto r = [](double x) { return x == 0. ? 1. : x; };
    const double h = r(save.hsurh0), b = r(save.bsurb0);
    const double de33 = DefTransverse::Increment(f, h, r(save.h_tsurh0));
    const double de22 = DefTransverse::Increment(f, b, r(save.b_tsurb0));
    pt_integ_3D.EpsBB().Coor(3, 3) = DefTransverse::Composante(f, h);
    pt_integ_3D.EpsBB().Coor(2, 2) = DefTransverse::Composante(f, b);
    pt_integ_3D.DeltaEpsBB().Coor(3, 3) = de33;
    pt_integ_3D.DeltaEpsBB().Coor(2, 2) = de22;
    pt_integ_3D.DepsBB().Coor(3, 3) = de33 * unSurDeltat;
    pt_integ_3D.DepsBB().Coor(2, 2) = de22 * unSurDeltat;
  }
  if (pt_integ_3D.Statut_Invariants_deformation())
    pt_integ_3D.EpsInvar() = save.invariants_deformation;
  if (pt_integ_3D.Statut_Invariants_vitesseDeformation())
    pt_integ_3D.DepsInvar() = save.invariants_vitesse_de_deformation;
  pt_integ_3D.Deformation_equi() = save.def_cumulees;
  pt_integ_3D.Deformation_equi_t() = save.def_cumulees_t;
  Contexte_interne(save);
  loi_associee_CP2->CalculGrandeurTravail(pt_integ_3D, *a.def, a.temps, *a.dTP, a.ex_impli, a.ex_expli_tdt,
                                          a.ex_umat, a.exclure_dd_etend, a.exclure_Q);
}

void LoiContraintesPlanesDouble::RepercuteChangeTemperature(Enum_dure temps)
{
  if (!loi_associee_CP2)
    return;
  if (!Transmet_temperatures(*loi_associee_CP2, temps))
    KV_ARRET("\n erreur, cas de temps non prevu !! "
             << "\n LoiContraintesPlanesDouble::RepercuteChangeTemperature(...");
  loi_associee_CP2->RepercuteChangeTemperature(temps);
  Transmet_temperatures(*loi_associee_CP2, temps);
}
