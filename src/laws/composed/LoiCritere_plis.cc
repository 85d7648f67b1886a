// Criterion law: wrinkling of membranes (principal analysis, slack and one-wrinkle
// states) and of bars.

#include <cmath>
#include <iostream>
#include <memory>
#include <utility>

#include "enums/Enum_type_deformation.h"
#include "frame/Sortie.h"
#include "laws/composed/LoiCritere.h"
#include "laws/plane_stress_wrappers/LoiContraintesPlanes.h"
#include "laws/plane_stress_wrappers/LoiContraintesPlanesDouble.h"
#include "points/PtIntegMecaInterne.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"
#include "tensors/ordre4/TenseurQ.h"

namespace {

using SaveCP2 = LoiContraintesPlanesDouble::SaveResul_LoiContraintesPlanesDouble;

// Eigenvalues (larger first) of a 2x2 matrix with real ones; false when complex.
bool Valeurs_propres_plis(const double m[2][2], double l[2])
{
  // The eigenvalues are the roots of x^2 - trace x + det, written with the half trace. For rows
  // (3, 1) and (1, 3): half trace 3, det 8, disc 1, hence 4 and 2. The matrix need not be
  // symmetric, which matters because the callers pass mixed components.
  const double demi_trace = 0.5 * (m[0][0] + m[1][1]);
  const double det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
  double disc = demi_trace * demi_trace - det;
  const double echelle = demi_trace * demi_trace + std::abs(det);
  // Two equal eigenvalues can give a slightly negative discriminant by rounding. The tolerance is
  // relative to the size of the terms, so it does not depend on the unit of stress; within it the
  // value is taken as zero and a double root is returned.
  if (disc < -1.e-12 * echelle) return false;
  if (disc < 0.) disc = 0.;
  l[0] = demi_trace + std::sqrt(disc);
  l[1] = demi_trace - std::sqrt(disc);
  return true;
}

void Zero_plis(Coordonnee& c)
{
  c(1) = 0.;
  c(2) = 0.;
}

// Makes sure the frame holds n vectors of dimension 3.
void Repere_plis(Tableau<Coordonnee>*& v, int n)
{
  // The pointer is passed by reference so that the new table ends up in the caller's record, which
  // keeps it for the following calls.
  if (v == nullptr) v = new Tableau<Coordonnee>(n, Coordonnee(3));
  if (v->Taille() != n) v->Change_taille(n, Coordonnee(3));
  for (int i = 1; i <= n; ++i)
    if ((*v)(i).Dimension() != 3) (*v)(i).Change_dim(3);
}

// T := M T M^T on a symmetric tensor of dimension 3 (components read before written).
template <class T>
void Change_base_plis(T& t, const Mat_pleine& m)
{
  // A tensor of another dimension is left untouched, without a message.
  const int n = std::abs(t.Dimension());
  if (n != 3) return;
  // The copy in a is needed because each result component uses the whole initial tensor; writing
  // into t during the sum would mix both bases.
  double a[3][3], r[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) a[i][j] = t(i + 1, j + 1);
  for (int k = 0; k < 3; ++k)
    for (int l = 0; l < 3; ++l)
    {
      double v = 0.;
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) v += m(k + 1, i + 1) * a[i][j] * m(l + 1, j + 1);
      r[k][l] = v;
    }
  // The lower triangle is enough, since the tensor is symmetric and each pair of components is
  // written once.
  for (int k = 0; k < 3; ++k)
    for (int l = 0; l <= k; ++l) t.Coor(k + 1, l + 1) = r[k][l];
}

// The plane-stress record's stored tensors in the wrinkle frame, as its own change of
// base does, without building matrices.
void Change_base_record_plis(SaveCP2& s, const Mat_pleine& beta, const Mat_pleine& gamma)
{
  // Contravariant stresses are changed with gamma, whose rows hold V_a . g_i, and covariant
  // strains with beta, whose rows hold the components of V_a on g_j. Swapping the two gives right
  // results only when the base g is orthonormal.
  if (s.save_resul_interne != nullptr) s.save_resul_interne->ChBase_des_grandeurs(beta, gamma);
  Change_base_plis(*s.l_sigoHH, gamma);
  Change_base_plis(*s.l_sigoHH_t, gamma);
  // Strains that have not been allocated are skipped, whereas the two stress tensors above must
  // exist.
  for (TenseurBB* e : {s.eps_mecaBB, s.eps_mecaBB_t, s.eps_P_mecaBB, s.eps_P_mecaBB_t})
    if (e != nullptr) Change_base_plis(*e, beta);
}

// The failure case of the principal analysis, and where it happened.
void Rapport_cas_plis_crit(int cas, const PtIntegMecaInterne* pti)
{
  switch (cas)
  {
    case 0: std::cout << "\n erreur inconnue dans le calcul directions plis ?? "; break;
    case -4: std::cout << "\n pas de calcul de vecteurs propres possible pour les contraintes "; break;
    case -3: std::cout << "\n plis dans les deux sens, mais pas de calcul de direction propre valide "; break;
    case -2: std::cout << "\n pas de calcul de valeur propre possible de deformation "; break;
    case -1: std::cout << "\n pas de calcul de valeur propre possible en contrainte "; break;
    // Any other case is not a failure, and the return also skips the location printed below.
    default: return;
  }
  if (pti != nullptr)
    std::cout << " mail: " << pti->Nb_mail() << " ele: " << pti->Nb_ele() << " npti: " << pti->Nb_pti();
}

// A 2x2 array of components, row after row.
void Ecrit_2x2_plis(const double m[2][2])
{
  std::cout << " [" << m[0][0] << " " << m[0][1] << " ; " << m[1][0] << " " << m[1][1] << "] ";
}

// The two local (contravariant) components of a vector, its absolute ones from g_1, g_2.
void Ecrit_vecteur_plis(int n, const double w[2], const Coordonnee& g1, const Coordonnee& g2)
{
  std::cout << "\n vecteur propre (" << n << ") local avant normalisation " << w[0] << " " << w[1] << " ";
  std::cout << "\n vecteur propre (" << n << ") global avant normalisation ";
  for (int k = 1; k <= 3; ++k) std::cout << w[0] * g1(k) + w[1] * g2(k) << " ";
}

// sigma^i_j V^j / (lambda + 1e-10), which gives back V for an eigenvector.
void Verif_vecteur_plis(const char* titre, const double a[2][2], const double v[2], double lambda)
{
  // The small term keeps the check finite when the principal stress is zero; the printed vector
  // then no longer has to match V.
  std::cout << titre;
  for (int i = 0; i < 2; ++i) std::cout << (a[i][0] * v[0] + a[i][1] * v[1]) / (lambda + 1.e-10) << " ";
}

}  // namespace

// Decides the state of the membrane and builds the wrinkle frame. Returns 1 when taut, 2 when
// slack in both directions, 3 with one wrinkle direction, -1 or -2 when the stress or strain
// eigenvalues cannot be found. The result also goes to save.cas_cal_plis. lambda_, e_, V_P and
// gamma_ are left for the methods called next; V_P and gamma_ are refreshed only for states 2 and
// 3, so they must not be read as current after another return.
int LoiCritere::Calcul_directions_plis(const TenseurBB& epsBB_tdt, const TenseurHH& sigHH,
                                       const Met_abstraite::Umat_cont& ex, bool avec_calcul)
{
  SaveResul_LoiCritere& save = Save_en_cours();
  if (std::abs(sigHH.Dimension()) != 2)
  {
    std::cout << "\n erreur le critere de plissement de membrane ne peut s'appliquer que pour des lois 2D"
              << " \n LoiCritere::Calcul_directions_plis(..";
    Sortie(1);
  }
  // The first record of the list is taken as that of the plane-stress wrapper, without a check of
  // its type.
  auto* save_cp2 = static_cast<SaveCP2*>(save.liste_des_SaveResul.front());
  int cas = 1;
  const TenseurBB& gBB = *ex.gijBB_tdt;
  const TenseurHH& gHH = *ex.gijHH_tdt;
  if (!avec_calcul)
  {
    // Without the analysis the point is declared taut: no wrinkle strain, state 1, and the stress
    // is left as the internal law gave it.
    Zero_plis(save.eps_pli);
    save_cp2->Zero_var_largeur();
    save.cas_cal_plis = cas;
    return cas;
  }
  // mixed stress sigma^i_j = sigma^ik g_kj
  double a[2][2], b[2][2];
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
    {
      // The eigenvalues of the mixed components are the principal stresses whatever the base,
      // which is not true of sigma^ij alone. If g_1 has length 2 and is orthogonal to g_2, g_11 =
      // 4 and sigma^11 = 25 give a principal stress of 100. The strain in b is made mixed in the
      // same way, with its first index raised.
      a[i][j] = sigHH(i + 1, 1) * gBB(1, j + 1) + sigHH(i + 1, 2) * gBB(2, j + 1);
      b[i][j] = gHH(i + 1, 1) * epsBB_tdt(1, j + 1) + gHH(i + 1, 2) * epsBB_tdt(2, j + 1);
    }
  if (!Valeurs_propres_plis(a, lambda_))
  {
    if (Permet_affichage() > 4)
      std::cout << "\n warning : le calcul des valeurs propres de contrainte n'a pas ete possible,"
                << " l'application du critere de plissement n'est pas possible, et donc non effectuee \n";
    // On failure the wrinkle strain is cleared so that the value of an earlier iteration does not
    // remain, and the stored frame is not touched.
    Zero_plis(save.eps_pli);
    save.cas_cal_plis = -1;
    if (Permet_affichage() > 4) Rapport_cas_plis_crit(-1, ptintmeca_en_cours);
    return -1;
  }
  if (Permet_affichage() > 5)
    std::cout << "\n LoiCritere::Calcul_directions_plis: contraintes principales " << lambda_[0] << " " << lambda_[1];
  // lambda_[1] is the smaller principal stress, so passing this test means both reach the trigger
  // level. With a level of 0, stresses (5, 0.2) leave here as taut, while (5, -1) go on to the
  // strain analysis.
  if (lambda_[1] >= save.niveau_declenchement_critere)
  {
    Zero_plis(save.eps_pli);
    save_cp2->Zero_var_largeur();
    save.cas_cal_plis = 1;
    return 1;
  }
  if (!Valeurs_propres_plis(b, e_))
  {
    if (Permet_affichage() > 4)
      std::cout << "\n warning : le calcul des valeurs propres de deformation n'a pas ete possible,"
                << " l'application du critere de plissement n'est pas possible, et donc non effectuee \n";
    Zero_plis(save.eps_pli);
    save.cas_cal_plis = -2;
    if (Permet_affichage() > 4) Rapport_cas_plis_crit(-2, ptintmeca_en_cours);
    return -2;
  }
  // eigenvector of lambda1 (contravariant components), g_1 when the stresses are equal
  double w1[2] = {a[0][1], lambda_[0] - a[0][0]};
  // Each row of (a - lambda1 I) w = 0 gives a candidate, and either one can vanish. For a diagonal
  // matrix (5, 1) the first row gives (0, 0) and the second (4, 0). Keeping the longer one avoids
  // normalising a vector made of rounding errors.
  const double w2[2] = {lambda_[0] - a[1][1], a[1][0]};
  if (w2[0] * w2[0] + w2[1] * w2[1] > w1[0] * w1[0] + w1[1] * w1[1])
  {
    w1[0] = w2[0];
    w1[1] = w2[1];
  }
  const double echelle = std::abs(lambda_[0]) + std::abs(lambda_[1]);
  // Both candidates vanish when the two stresses are equal, since every direction is then
  // principal. The comparison includes equality so that two zero stresses, where both sides are 0,
  // also take g_1.
  if (std::sqrt(w1[0] * w1[0] + w1[1] * w1[1]) <= 1.e-12 * echelle)
  {
    w1[0] = 1.;
    w1[1] = 0.;
  }
  Repere_plis(save.V_P_sig, 3);
  Tableau<Coordonnee>& V = *save.V_P_sig;
  const Coordonnee& g1 = ex.giB_tdt->Coordo(1);
  const Coordonnee& g2 = ex.giB_tdt->Coordo(2);
  double v1[3], n[3], v2[3];
  // The vector is carried to absolute axes, where it can be normalised and completed with ordinary
  // products; its local components alone do not give its length.
  for (int k = 0; k < 3; ++k) v1[k] = w1[0] * g1(k + 1) + w1[1] * g2(k + 1);
  // Normal to the membrane, g_1 x g_2, not yet of unit length.
  n[0] = g1(2) * g2(3) - g1(3) * g2(2);
  n[1] = g1(3) * g2(1) - g1(1) * g2(3);
  n[2] = g1(1) * g2(2) - g1(2) * g2(1);
  // The added term prevents a division by zero for a vanishing vector, at the price of a length
  // that differs very slightly from 1.
  const double nv1 = std::sqrt(v1[0] * v1[0] + v1[1] * v1[1] + v1[2] * v1[2]) + 1.e-10;
  const double nn = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  // Display only: the vectors are printed before the normalisation below overwrites v1 and n.
  if (Permet_affichage() > 5)
  {
    // the second vector before normalisation: the normal times the first, in g^i
    double w2_local[2] = {0., 0.};
    for (int i = 1; i <= 2; ++i)
    {
      const Coordonnee& gH = ex.giH_tdt->Coordo(i);
      const double c[3] = {n[1] * v1[2] - n[2] * v1[1], n[2] * v1[0] - n[0] * v1[2], n[0] * v1[1] - n[1] * v1[0]};
      w2_local[i - 1] = (c[0] * gH(1) + c[1] * gH(2) + c[2] * gH(3)) / nn;
    }
    Ecrit_vecteur_plis(1, w1, g1, g2);
    Ecrit_vecteur_plis(2, w2_local, g1, g2);
  }
  for (int k = 0; k < 3; ++k)
  {
    v1[k] /= nv1;
    n[k] /= nn;
  }
  // The second principal direction is not solved for: the stress is symmetric, so it is orthogonal
  // to the first within the membrane. Normal times first vector gives it, and the three vectors
  // form a direct orthonormal frame.
  v2[0] = n[1] * v1[2] - n[2] * v1[1];
  v2[1] = n[2] * v1[0] - n[0] * v1[2];
  v2[2] = n[0] * v1[1] - n[1] * v1[0];
  for (int k = 1; k <= 3; ++k)
  {
    V(1)(k) = v1[k - 1];
    V(2)(k) = v2[k - 1];
    V(3)(k) = n[k - 1];
  }
  // local components: V_a = V_P(a)(j) g_j, and V_a . g_i
  for (int i = 1; i <= 2; ++i)
  {
    // A product with g^i gives the contravariant component V_P, a product with g_i the covariant
    // one gamma_. With g_1 = (2, 0, 0) orthogonal to g_2 and V_1 = (1, 0, 0), V_P[0][0] = 0.5 and
    // gamma_[0][0] = 2. V_P then serves to project strains and to build stresses, gamma_ to
    // project stresses.
    const Coordonnee& gH = ex.giH_tdt->Coordo(i);
    const Coordonnee& gB = ex.giB_tdt->Coordo(i);
    for (int a_ = 0; a_ < 2; ++a_)
    {
      V_P[a_][i - 1] = V(a_ + 1)(1) * gH(1) + V(a_ + 1)(2) * gH(2) + V(a_ + 1)(3) * gH(3);
      gamma_[a_][i - 1] = V(a_ + 1)(1) * gB(1) + V(a_ + 1)(2) * gB(2) + V(a_ + 1)(3) * gB(3);
    }
  }
  if (Permet_affichage() > 5)
  {
    std::cout << "\n vecteur propre local apres normalisation ";
    Ecrit_2x2_plis(V_P);
    for (int k = 1; k <= 2; ++k) std::cout << "\n vecteur propre (" << k << ") global apres normalisation " << V(k);
    Verif_vecteur_plis("\n verif: (sigHB * VH1)/(lambda1+epsilon) = ", a, V_P[0], lambda_[0]);
    Verif_vecteur_plis("\n verif: (sigHB * VH2)/(lambda2+epsilon) = ", a, V_P[1], lambda_[1]);
  }
  // e_[0] is the larger principal strain: when it is negative the membrane is shortened in every
  // direction and is slack. Strains (-0.001, -0.02) give 2 and (0.01, -0.02) give 3; a value of
  // exactly 0 counts as one wrinkle direction.
  cas = (e_[0] < 0.) ? 2 : 3;
  save.cas_cal_plis = cas;
  return cas;
}

// Projects the 2D quantities on the frame held in V_P and gamma_ and puts those of the tension
// direction into the 1D tensors read by the wrapper. The frame must have been set before, by
// Calcul_directions_plis or Repere_depuis.
void LoiCritere::Passage_2_vers_1(const TenseurHH& sigHH_t, const TenseurBB& DepsBB, const TenseurBB& epsBB_tdt,
                                  const TenseurBB& delta_epsBB, bool avec_eps11, Coordonnee& eps_pli)
{
  // Component t'_pq = V_p^i t_ij V_q^j of a covariant tensor, with p and q counted from 0: (0, 0)
  // is along the tension, (1, 1) across it.
  auto frame_BB = [&](const TenseurBB& t, int p, int q) {
    double r = 0.;
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j) r += V_P[p][i - 1] * t(i, j) * V_P[q][j - 1];
    return r;
  };
  // The stress is contravariant, so it is projected with gamma_ and not with V_P.
  double s = 0.;
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) s += gamma_[0][i - 1] * sigHH_t(i, j) * gamma_[0][j - 1];
  sig_HH_t_1D.Coor(1, 1) = s;
  DepsBB_1D.Coor(1, 1) = frame_BB(DepsBB, 0, 0);
  const double e11 = frame_BB(epsBB_tdt, 0, 0);
  epsBB_1D.Coor(1, 1) = e11;
  // eps_pli(1) is the strain across the tension direction. The strain along it is recorded as a
  // wrinkle strain only for a membrane slack in both directions, which the caller signals with
  // avec_eps11; with one wrinkle direction that strain belongs to the material.
  eps_pli(1) = frame_BB(epsBB_tdt, 1, 1);
  eps_pli(2) = avec_eps11 ? e11 : 0.;
  delta_epsBB_1D.Coor(1, 1) = frame_BB(delta_epsBB, 0, 0);
  // The 1D base is a unit vector at t+dt, so the jacobian there is 1 and the earlier ones are
  // lengths relative to the current one.
  jacobien_tdt_1D = 1.;
  switch (type_de_deformation)
  {
    case DEFORMATION_STANDART:
    case DEFORMATION_POUTRE_PLAQUE_STANDART: jacobien_0_1D = std::sqrt(1. - e11); break;
    // For these measures the initial length over the current one is exp(-e11): a strain of 0.1
    // gives about 0.905.
    case DEFORMATION_LOGARITHMIQUE:
    case DEF_CUMUL_CORROTATIONNEL:
    case DEFORMATION_CUMU_LOGARITHMIQUE: jacobien_0_1D = 1. / std::exp(e11); break;
    default:
      std::cout << "\nErreur : type de deformation qui n'est pas actuellement pris en compte, type= "
                << Nom_type_deformation(type_de_deformation) << "\n LoiCritere::Passage_3ou2_vers_1(.. \n";
      Sortie(1);
  }
  jacobien_t_1D = jacobien_0_1D;
  if (Permet_affichage() > 5)
  {
    std::cout << "\n debug LoiCritere::Passage_3ou2_vers_1( " << "\n sig_HH_t_1D ";
    sig_HH_t_1D.Ecriture(std::cout);
    std::cout << "\n DepsBB_1D ";
    DepsBB_1D.Ecriture(std::cout);
    std::cout << "\n epsBB_1D ";
    epsBB_1D.Ecriture(std::cout);
    std::cout << "\n delta_epsBB_1D ";
    delta_epsBB_1D.Ecriture(std::cout);
    std::cout << "\n eps_pli " << eps_pli << "\n jacobien_0_1D= " << jacobien_0_1D;
  }
}

// Display of the frame, stress and strain before the one-wrinkle computation; it changes nothing
// in the law or the record.
void LoiCritere::Trace_repere_un_pli(const TenseurHH& sigHH, const TenseurBB& epsBB_tdt,
                                     const Met_abstraite::Umat_cont& ex) const
{
  std::cout << "\n utilisation du repere ortho des vecteurs propres: V_P ";
  Ecrit_2x2_plis(V_P);
  std::cout << "\n chgt de base: Vi_B(i) = gpB(i) = beta(i,j) * gB(j) --> beta= ";
  Ecrit_2x2_plis(V_P);
  std::cout << "\n sigHH= en giB : ";
  sigHH.Ecriture(std::cout);
  if (ex.giB_tdt != nullptr)
  {
    // NevezTenseurHH returns an allocated tensor, which the unique_ptr frees at the end of the
    // block.
    std::unique_ptr<TenseurHH> s(NevezTenseurHH(ex.giB_tdt->Dimension()));
    std::cout << "\n sigHH= en absolue 3D : ";
    sigHH.BaseAbsolue(*s, *ex.giB_tdt).Ecriture(std::cout);
  }
  // sigma'^ab = sigma^ij (V_a . g_i) (V_b . g_j), and back: sigma^ij = sigma'^ab beta(a,i) beta(b,j)
  double sp[2][2], retour[2][2], ep[2][2];
  for (int a = 0; a < 2; ++a)
    for (int b = 0; b < 2; ++b)
    {
      sp[a][b] = ep[a][b] = 0.;
      for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
        {
          sp[a][b] += gamma_[a][i - 1] * sigHH(i, j) * gamma_[b][j - 1];
          ep[a][b] += V_P[a][i - 1] * epsBB_tdt(i, j) * V_P[b][j - 1];
        }
    }
  // Going back with V_P undoes the projection made with gamma_, so the components printed have to
  // match sigHH up to rounding; a difference reveals an inconsistent frame.
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
    {
      retour[i][j] = 0.;
      for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b) retour[i][j] += sp[a][b] * V_P[a][i] * V_P[b][j];
    }
  std::cout << "\n sigHH= en V_P : ";
  Ecrit_2x2_plis(sp);
  std::cout << "\n verif: sigHH après retour au repère initial giB: ";
  Ecrit_2x2_plis(retour);
  const Tableau<Coordonnee>* V = Save_en_cours().V_P_sig;
  if (V != nullptr && V->Taille() >= 3)
    std::cout << "\n vecteurs propres en 3D ortho: " << "\n VP1  " << (*V)(1) << "\n VP2 " << (*V)(2) << "\n VP3 "
              << (*V)(3);
  std::cout << "\n epsBB initial en local 2D ";
  epsBB_tdt.Ecriture(std::cout);
  std::cout << "\n epsBB d'entrée =en orthonormee ";
  Ecrit_2x2_plis(ep);
}

void LoiCritere::Trace_fin_un_pli(const char* titre_tangent, const TenseurHH& sigHH, const TenseurHHHH& d_sigma_deps,
                                  const TenseurBB& delta_epsBB) const
{
  std::cout << "\n sigHH en giB: ";
  sigHH.Ecriture(std::cout);
  std::cout << titre_tangent;
  d_sigma_deps.Ecriture(std::cout);
  // the stress increment the tangent gives for the strain increment
  double ds[2][2];
  // The product of the tangent and the strain increment is formed locally for display, and is not
  // used to update the stress.
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
    {
      ds[i - 1][j - 1] = 0.;
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) ds[i - 1][j - 1] += d_sigma_deps(i, j, k, l) * delta_epsBB(k, l);
    }
  std::cout << "\n deltasig2HH en giB: ";
  Ecrit_2x2_plis(ds);
}

// Requires a stored frame at t+dt. The 1D base is the first frame vector itself: having unit
// length, it is its own dual, which is why both bases receive the same components and both metrics
// are 1.
void LoiCritere::Creation_metrique_1D()
{
  const Tableau<Coordonnee>& V = *Save_en_cours().V_P_sig;
  for (int k = 1; k <= 3; ++k)
  {
    giB_1D.CoordoB(1)(k) = V(1)(k);
    giH_1D.CoordoH(1)(k) = V(1)(k);
  }
  gijBB_1D.Coor(1, 1) = 1.;
  gijHH_1D.Coor(1, 1) = 1.;
  if (Permet_affichage() > 5)
    std::cout << "\n LoiCritere::Creation_metrique_a_partir_vecteurs_propres_pour_Umat1D( "
              << "\n base gipB(1) " << giB_1D(1) << "\n base gipH(1) " << giH_1D(1);
}

// First one-wrinkle method: the wrapper is run in 1D along the tension direction, on a copy of the
// law's record turned into the wrinkle frame, and its uniaxial stress and modulus are brought back
// to the base g. On entry sigHH and d_sigma_deps hold the result of the internal law; on return
// they hold that of the wrinkled membrane.
void LoiCritere::Premie_type_calcul_en_un_pli(TenseurHH& sigHH_t, TenseurBB& DepsBB, TenseurBB& epsBB_tdt,
                                              TenseurBB& delta_epsBB, EnergieMeca& energ, const EnergieMeca& energ_t,
                                              double& module_compressibilite, double& module_cisaillement,
                                              TenseurHH& sigHH, TenseurHHHH& d_sigma_deps,
                                              const Met_abstraite::Umat_cont& ex)
{
  SaveResul_LoiCritere& save = Save_en_cours();
  if (Permet_affichage() > 5) Trace_repere_un_pli(sigHH, epsBB_tdt, ex);
  // The third row and column stay those of the identity: the frame turns within the membrane and
  // its normal is unchanged.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
    {
      beta_3D(i, j) = (i == j) ? 1. : 0.;
      gamma_3D(i, j) = (i == j) ? 1. : 0.;
    }
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
    {
      beta_3D(i, j) = V_P[i - 1][j - 1];
      gamma_3D(i, j) = gamma_[i - 1][j - 1];
    }
  // The law's own record stays in the base g. The change of base is applied to a copy, otherwise
  // the stored tensors would be turned again at every iteration.
  SaveResul* propre = save.liste_des_SaveResul.front();
  if (save.conteneur1D_pour_plis != nullptr)
  {
    // the scratch keeps the frames of its last computation (all three taken at the last
    // direction), so that a warm point builds none
    auto* ancien = static_cast<SaveCP2*>(save.conteneur1D_pour_plis);
    // The assignment below replaces the whole content of the scratch, its frames included. They
    // are moved out first and put back afterwards.
    met_00 = std::move(ancien->meti_ref_00);
    met_t = std::move(ancien->meti_ref_t);
    met_tdt = std::move(ancien->meti_ref_tdt);
    *save.conteneur1D_pour_plis = *propre;
    ancien->meti_ref_00 = std::move(met_00);
    ancien->meti_ref_t = std::move(met_t);
    ancien->meti_ref_tdt = std::move(met_tdt);
    if (!ancien->meti_ref_tdt.Vide())
    {
      // The frames at 0 and at t are set to that of the last computation, so the three are
      // identical before the wrapper is called.
      ancien->meti_ref_00 = ancien->meti_ref_tdt;
      ancien->meti_ref_t = ancien->meti_ref_tdt;
    }
  }
  else
  {
    // First passage at this point: the scratch is created from the law's record, belongs to the
    // criterion's record and starts with empty frames.
    save.conteneur1D_pour_plis = propre->Nevez_SaveResul();
    static_cast<SaveCP2*>(save.conteneur1D_pour_plis)->Affectation_metriques_locale(met_vide, met_vide, met_vide);
  }
  auto* scratch = static_cast<SaveCP2*>(save.conteneur1D_pour_plis);
  // Comes after the copy, which restored the components in the base g, and before the wrapper
  // reads the record.
  Change_base_record_plis(*scratch, beta_3D, gamma_3D);
  // The wrapper serves many points, so the current point, deformation and record have to be given
  // to it before each computation.
  loi_1D_CP2->IndiquePtIntegMecaInterne(ptintmeca_en_cours);
  loi_1D_CP2->IndiqueDef_en_cours(def_en_cours);
  loi_1D_CP2->IndiqueSaveResult(scratch);
  Creation_metrique_1D();
  // false: the strain along the tension is carried by the material, so eps_pli(2) is set to 0.
  Passage_2_vers_1(sigHH_t, DepsBB, epsBB_tdt, delta_epsBB, false, save.eps_pli);
  // The energies of the 2D computation no longer apply once the stress is replaced; energ is
  // cleared before it is handed to the wrapper.
  energ.Inita(0.);
  // the internal law's tangent, for the turn of the frame with the strain
  if (critere_tangent_3D) d_interne_2D = d_sigma_deps;
  if (Permet_affichage() > 5) std::cout << "\n LoiCritere::Critere_plis_membrane ==> calcul en 1D CP2";
  loi_1D_CP2->Calcul_dsigma_deps(true, sig_HH_t_1D, DepsBB_1D, epsBB_1D, delta_epsBB_1D, jacobien_0_1D,
                                 jacobien_tdt_1D, sig_HH_1D, d_sigma_deps_1D, energ, energ_t,
                                 module_compressibilite, module_cisaillement, umat_1D);
  if (Permet_affichage() > 5)
  {
    std::cout << "\n\n ... LoiCritere::Critere_plis_membrane apres CP2: " << "\n sig_HH_1D ";
    sig_HH_1D.Ecriture(std::cout);
    std::cout << "\n d_sigma_deps_1D ";
    d_sigma_deps_1D.Ecriture(std::cout);
  }
  const double s = sig_HH_1D(1, 1);
  const double d = d_sigma_deps_1D(1, 1, 1, 1);
  if (Permet_affichage() > 4)
  {
    // A value that is not finite is reported, and the computation goes on; the message depends on
    // the display level, so a low level gives no sign of it.
    if (!std::isfinite(d))
    {
      std::cout << "\n *** attention d_sigma_deps_3D(1,1,1,1)= " << d;
      if (ptintmeca_en_cours != nullptr) ptintmeca_en_cours->Signature();
      std::cout << "\n LoiCritere::Critere_plis_membrane ==> calcul en 1D CP2";
    }
    std::cout << "\n deltasigHH " << d * delta_epsBB_1D(1, 1) << " ";
    if (!std::isfinite(s))
      std::cout << "\n *** attention sig_HH_1D(1,1) negatif ou infinie (debug LoiCritere::Critere_plis_membrane(.. \n"
                << s << "\n"
                << "\n ***** erreur detectee : on continue quand meme ... ";
  }
  const double(&b)[2][2] = V_P;
  // Uniaxial stress: sigma^ij = s V1^i V1^j, without stress across the wrinkles or shear in the
  // frame. With s = 100 and V1 = (0.6, 0.8), the components 11, 12 and 22 are 36, 48 and 64.
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) sigHH.Coor(i, j) = s * b[0][i - 1] * b[0][j - 1];
  if (Permet_affichage() > 5)
  {
    std::cout << "\n LoiCritere::Passage_1_vers_3ou2(" << "\n sigHH ";
    sigHH.Ecriture(std::cout);
  }
  if (Permet_affichage() > 4)
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j)
        if (!std::isfinite(sigHH(i, j)))
          std::cout << "\n *** attention (sigHH(" << i << "," << j << ")=" << sigHH(i, j)
                    << " nan debug LoiCritere::Critere_plis_membrane( \n"
                    << "\n ***** erreur detectee : on continue quand meme ... ";
  // the uniaxial tangent d V1 V1 V1 V1, then the turn of the frame
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l)
          d_sigma_deps.Change(i, j, k, l, d * b[0][i - 1] * b[0][j - 1] * b[0][k - 1] * b[0][l - 1]);
  // Comes after the uniaxial tangent has been written, because it adds to it. It also stores s, d
  // and the shear strain that Variations_un_pli needs later.
  Rotation_un_pli(epsBB_tdt, s, d, d_sigma_deps);
  // The wrapper worked on the scratch, so its width and thickness results have to be handed to the
  // law's own record; the turned tensors remain in the scratch.
  static_cast<SaveCP2*>(propre)->Transfert_var_hetb(*scratch);
  if (Permet_affichage() > 5) Trace_fin_un_pli("\n d_sigma_deps_inter en giB: ", sigHH, d_sigma_deps, delta_epsBB);
}

// Applies the wrinkling criterion to the stress the internal law has just computed. It first
// settles the frame and state, by a new analysis or by taking over those at t or t+dt, then leaves
// a taut membrane alone, cancels the stress of a slack one, or recomputes it as uniaxial with one
// wrinkle direction. The state is returned.
int LoiCritere::Critere_plis_membrane(TenseurHH& sigHH_t, TenseurBB& DepsBB, TenseurBB& epsBB_tdt,
                                      TenseurBB& delta_epsBB, double& jacobien_0, double& jacobien,
                                      TenseurHH& sigHH, TenseurHHHH& d_sigma_deps,
                                      EnergieMeca& energ, const EnergieMeca& energ_t,
                                      double& module_compressibilite, double& module_cisaillement,
                                      const Met_abstraite::Umat_cont& ex)
{
  SaveResul_LoiCritere& save = Save_en_cours();
  if (std::abs(sigHH.Dimension()) != 2)
  {
    std::cout << "\n erreur le critere de plissement de membrane ne peut s'appliquer que pour des lois 2D"
              << " \n LoiCritere::Critere_plis_membrane_expli(..";
    Sortie(1);
  }
  // the frame: recomputed (1), or according to the choice function
  int choix = 1;
  // The function is consulted once a state exists; a record still at 0 has no frame to take over
  // and goes through a new analysis.
  if (recalcul_dir_plis_ != nullptr && save.cas_cal_plis != 0)
  {
    Tableau<double>* t = Loi_comp_Valeur_FnD_Evoluee(recalcul_dir_plis_, 0, nullptr, nullptr, &ex, nullptr, nullptr,
                                                     nullptr);
    if (t->Taille() != 1)
    {
      std::cout << "\nErreur : la fonction nD relative au recalcul de la direction des plis "
                << " doit calculer un scalaire or le tableau de retour est de taille " << t->Taille()
                << " ce n'est pas normal !\n"
                << " LoiCritere::Critere_plis_membrane(... \n";
      Sortie(1);
    }
    // The conversion drops the decimals: 0.9 gives 0 and -1.5 gives -1, so the function should
    // return whole values.
    choix = static_cast<int>((*t)(1));
  }
  // Reset at each call. When a frame is taken over, lambda_ may come from another point; with this
  // flag at false, Rotation_un_pli switches the rotation terms off and the tangent does not rely
  // on it.
  repere_recalcule = false;
  // Both states are read before the switch, because a new analysis overwrites save.cas_cal_plis.
  const bool plie = (save.cas_cal_plis == 2 || save.cas_cal_plis == 3);
  const bool plie_t = (save.cas_cal_plis_t == 2 || save.cas_cal_plis_t == 3);
  const auto recalcul = [&]() {
    // Set ahead of the analysis: the frame that results follows the current stress, so the tangent
    // may include its rotation.
    repere_recalcule = true;
    if (Calcul_directions_plis(epsBB_tdt, sigHH, ex, true) == 0)
    {
      std::cout << "\n **** erreur  a priori: normalement on ne devrait jamais avoir de retour nul  "
                << " or on veut l'utiliser: ce n'est pas possible !! arret !! "
                << "\n LoiCritere::Critere_plis_membrane(...";
      Sortie(1);
    }
  };
  const auto repere_t = [&]() {
    if (save.V_P_sig_t == nullptr)
    {
      std::cout << "\n **** erreur la direction des plis a t n'est pas encore sauvegardee  "
                << " or on veut l'utiliser: ce n'est pas possible !! arret !! "
                << "\n LoiCritere::Critere_plis_membrane(...";
      Sortie(1);
    }
    // The frame at t is projected on the bases at t, those in which its vectors were computed;
    // mixing it with the bases at t+dt would give other local components.
    Repere_depuis(*save.V_P_sig_t, *ex.giB_t, *ex.giH_t);
    save.cas_cal_plis = save.cas_cal_plis_t;
    // the one-wrinkle computation reads the frame at t+dt: one never stored is the one at t
    if (save.V_P_sig == nullptr) save.V_P_sig = new Tableau<Coordonnee>(*save.V_P_sig_t);
  };
  switch (choix)
  {
    case 1: recalcul(); break;
    // 0 and -3 both keep the frame at t+dt of a point already wrinkled, projected again on the
    // current bases. They differ for a point that is not wrinkled: 0 makes a new analysis, -3
    // declares it taut without one.
    case 0:
    case -3:
      // a frame at t+dt never stored is recomputed
      if (plie && save.V_P_sig != nullptr)
        Repere_depuis(*save.V_P_sig, *ex.giB_tdt, *ex.giH_tdt);
      else if (choix == 0 || (plie && save.V_P_sig == nullptr))
        recalcul();
      else
        Calcul_directions_plis(epsBB_tdt, sigHH, ex, false);
      break;
    // A point slack at t remains slack without analysis; in any other state the analysis is made.
    case 2:
      if (save.cas_cal_plis_t == 2)
        save.cas_cal_plis = 2;
      else
        recalcul();
      break;
    // Same scheme with the frame at t: -1 makes a new analysis when the point was not wrinkled at
    // t, -2 declares it taut.
    case -1:
    case -2:
      if (plie_t)
        repere_t();
      else if (choix == -1)
        recalcul();
      else
        Calcul_directions_plis(epsBB_tdt, sigHH, ex, false);
      break;
    default:
      std::cout << "\n erreur non prevu : calcul_dir_plis= " << choix << "\n LoiCritere::Critere_plis_membrane(...";
      Sortie(1);
  }
  // Read after the switch, since each branch above may have changed the state.
  const int cas = save.cas_cal_plis;
  if (Permet_affichage() > 5 && cas == 2)
    std::cout << "\n== LoiCritere::Critere_plis_membrane: plis dans les deux sens ";
  if (Permet_affichage() > 5 && cas == 3)
    std::cout << "\n== LoiCritere::Critere_plis_membrane plis dans un seul sens ";
  auto* save_cp2 = static_cast<SaveCP2*>(save.liste_des_SaveResul.front());
  switch (cas)
  {
    // A taut membrane keeps the stress and tangent of the internal law; a single wrinkle direction
    // is handled after this switch.
    case 1:
    case 3: break;
    // When no principal analysis was possible the criterion is not applied: the stress stays that
    // of the internal law and no wrinkle strain is recorded.
    case -1:
    case -2:
    case -4: Zero_plis(save.eps_pli); break;
    case 2:
    case -3:
    {
      if (cas == 2 && choix == 2)
      {
        save.eps_pli = save.eps_pli_t;
        if (save.V_P_sig_t != nullptr)
        {
          if (save.V_P_sig == nullptr)
            save.V_P_sig = new Tableau<Coordonnee>(*save.V_P_sig_t);
          else
            *save.V_P_sig = *save.V_P_sig_t;
        }
      }
      else if (cas == 2)
        Passage_2_vers_1(sigHH_t, DepsBB, epsBB_tdt, delta_epsBB, true, save.eps_pli);
      else
        Zero_plis(save.eps_pli);
      switch (choix_calcul_epaisseur_si_relachement_complet_)
      {
        // Choice 1 brings thickness and width back to their initial values once the membrane is
        // fully released.
        case 1: save_cp2->hsurh0 = save_cp2->bsurb0 = 1.; break;
        case 2:
          // Choice 2 keeps the ratios reached at t: 0.98 remains 0.98, while a ratio still at zero
          // is replaced by 1, the undeformed value.
          save_cp2->hsurh0 = (save_cp2->h_tsurh0 != 0.) ? save_cp2->h_tsurh0 : 1.;
          save_cp2->bsurb0 = (save_cp2->b_tsurb0 != 0.) ? save_cp2->b_tsurb0 : 1.;
          break;
        default:
          std::cout << "\n erreur *** la variable choix_calcul_epaisseur_si_relachement_complet= "
                    << choix_calcul_epaisseur_si_relachement_complet_
                    << " est differente de 1= le seul choix actuellement implante " << "\n";
          Sortie(1);
      }
      // A slack membrane carries no stress, and the energies of the internal law's computation are
      // dropped with it.
      sigHH.Inita(0.);
      energ.Inita(0.);
      break;
    }
    default:
      std::cout << "\n *** cas d'erreur inconnue dans le calcul de la direction des plis "
                << " save_resul.cas_cal_plis= " << cas;
      Sortie(1);
  }
  if (cas == 3)
  {
    // Both methods start from the same frame. The first builds its own 1D jacobians, while the
    // second works in 3D and therefore needs those of the caller.
    switch (choix_methode_cal_plis_memb_)
    {
      case 1:
        Premie_type_calcul_en_un_pli(sigHH_t, DepsBB, epsBB_tdt, delta_epsBB, energ, energ_t,
                                     module_compressibilite, module_cisaillement, sigHH, d_sigma_deps, ex);
        break;
      case 2:
        Deuxieme_type_calcul_en_un_pli(sigHH_t, DepsBB, epsBB_tdt, delta_epsBB, jacobien_0, jacobien, energ,
                                       energ_t, module_compressibilite, module_cisaillement, sigHH, d_sigma_deps,
                                       ex);
        break;
      default:
        std::cout << "\n cas non prevu: choix_methode_cal_plis_memb= " << choix_methode_cal_plis_memb_;
        Sortie(1);
    }
  }
  return cas;
}

// Bar version of the criterion: with a single direction, the sign of the stress relative to the
// trigger level decides alone. Returns 1 when the bar stays active, with stress and tangent
// unchanged, and 2 when it is slack.
int LoiCritere::Critere_plis_biel(TenseurBB& epsBB_tdt, TenseurHH& sigHH, TenseurHHHH& d_sigma_deps,
                                  const Met_abstraite::Umat_cont& ex)
{
  SaveResul_LoiCritere& save = Save_en_cours();
  if (std::abs(sigHH.Dimension()) != 1)
  {
    std::cout << "\n erreur le critere de plissement de biel ne peut s'appliquer que pour des lois 1D"
              << " \n LoiCritere::Critere_plis_biel(..";
    Sortie(1);
  }
  // sigma^11 g_11 is the physical stress, independent of the length of g_1. The level used is
  // niveau_declenchement_defaut, not the level in the record that the membrane compares with.
  const double sigma = sigHH(1, 1) * (*ex.gijBB_tdt)(1, 1);
  if (sigma >= niveau_declenchement_defaut)
  {
    Zero_plis(save.eps_pli);
    return 1;
  }
  // Stress and stiffness are cancelled together, so that the tangent agrees with a stress that
  // stays zero.
  sigHH.Inita(0.);
  d_sigma_deps.Inita(0.);
  // Mixed strain eps_11 g^11, which does not depend on the length of g_1 either.
  save.eps_pli(1) = epsBB_tdt(1, 1) * (*ex.gijHH_tdt)(1, 1);
  Repere_plis(save.V_P_sig, 2);
  const Coordonnee& g1 = ex.giB_tdt->Coordo(1);
  const double n = g1.Norme();
  // Components beyond the dimension of g_1 are set to 0, and a base vector of zero length gives a
  // zero direction instead of a division by zero. The first vector alone is written.
  for (int k = 1; k <= 3; ++k) (*save.V_P_sig)(1)(k) = (k <= g1.Dimension() && n > 0.) ? g1(k) / n : 0.;
  return 2;
}

// Turns the stress variations of the internal law, one for each degree of freedom, into those of
// the wrinkled membrane, in place. It relies on s_pli, d_pli, eps12_pli and rotation_pli from the
// last Rotation_un_pli, so it has to follow the one-wrinkle computation of the same point.
void LoiCritere::Variations_un_pli(Tableau<TenseurHH*>& d_sigHH, const Tableau<TenseurBB*>& d_epsBB,
                                   const TenseurHHHH* D_fixe) const
{
  const double(&b)[2][2] = V_P;
  const double ecart = lambda_[0] - lambda_[1];
  for (int m = 1; m <= d_sigHH.Taille() && m <= d_epsBB.Taille(); ++m)
  {
    TenseurHH& ds = *d_sigHH(m);
    const TenseurBB& de = *d_epsBB(m);
    // Both projections are finished before ds is written: ds12 needs the internal law's variation,
    // which the second loop replaces.
    double de11 = 0., ds12 = 0.;
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j)
      {
        de11 += b[0][i - 1] * de(i, j) * b[0][j - 1];
        ds12 += gamma_[0][i - 1] * ds(i, j) * gamma_[1][j - 1];
      }
    // The principal frame turns by the shear variation over the gap between the principal
    // stresses: 2 over a gap of 100 gives 0.02 rad. rotation_pli is false for a gap close to zero,
    // so the division is not made then.
    const double dtheta = rotation_pli ? ds12 / ecart : 0.;
    // Along the tension, the strain changes by de11 and by the turn of the direction, 2 dtheta
    // eps12. With d_pli = 1000, de11 = 0.001, dtheta = 0.02 and eps12 = 0.01, the result is 1.4.
    // When D_fixe is given it already supplies the part due to de11, which must not be counted
    // twice.
    const double ds_axial = d_pli * ((D_fixe == nullptr ? de11 : 0.) + 2. * dtheta * eps12_pli);
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= i; ++j)
      {
        double fixe = 0.;
        if (D_fixe != nullptr)
          for (int k = 1; k <= 2; ++k)
            for (int l = 1; l <= 2; ++l) fixe += (*D_fixe)(i, j, k, l) * de(k, l);
        // The last term is the stress s_pli following its direction as it turns: V1 V1 changes by
        // dtheta (V1 V2 + V2 V1).
        ds.Coor(i, j) = fixe + ds_axial * b[0][i - 1] * b[0][j - 1] +
                        s_pli * dtheta * (b[0][i - 1] * b[1][j - 1] + b[1][i - 1] * b[0][j - 1]);
      }
  }
}

// Rebuilds V_P and gamma_ from stored absolute vectors, as at the end of Calcul_directions_plis
// but without an analysis. gB and gH must be dual bases of the same instant. lambda_ and e_ are
// not updated.
void LoiCritere::Repere_depuis(const Tableau<Coordonnee>& V, const BaseB& gB, const BaseH& gH)
{
  for (int a = 0; a < 2; ++a)
    for (int i = 1; i <= 2; ++i)
    {
      const Coordonnee& h = gH.Coordo(i);
      const Coordonnee& b = gB.Coordo(i);
      double vh = 0., vb = 0.;
      for (int k = 1; k <= 3 && k <= h.Dimension(); ++k)
      {
        vh += V(a + 1)(k) * h(k);
        vb += V(a + 1)(k) * b(k);
      }
      V_P[a][i - 1] = vh;
      gamma_[a][i - 1] = vb;
    }
}

// ------------------------------------------------------------------ second one-wrinkle method

int LoiCritere::Pre_Critere(const TenseurBB&, const TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB,
                            const Met_abstraite::Expli_t_tdt* ex_expli, const Met_abstraite::Impli* ex_impli,
                            const Met_abstraite::Umat_cont* ex_umat)
{
  // a previous internal law left the caller's increment changed
  Restaure_increment(delta_epsBB);
  // The first method works with the increment as given; the correction below concerns the second
  // alone. The value returned is 1 in both cases.
  if (choix_methode_cal_plis_memb_ != 2) return 1;
  if (type_critere != PLISSEMENT_MEMBRANE)
  {
    std::cout << "\nErreur : valeur incorrecte du type de critere defini= " << Nom_Critere_Loi(type_critere)
              << "  !\n"
              << "\n LoiCritere::Pre_Critere(...";
    Sortie(1);
  }
  Pre_Critere_plis_membrane(epsBB_tdt, delta_epsBB, ex_expli, ex_impli, ex_umat);
  return 1;
}

void LoiCritere::Restaure_increment(TenseurBB& delta_epsBB)
{
  // Nothing to undo unless Pre_Critere_plis_membrane replaced the increment, so repeated calls do
  // no harm.
  if (!increment_modifie) return;
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= i; ++j) delta_epsBB.Coor(i, j) = delta_epsBB_sauve(i, j);
  // Lowered so that a later call does not write an outdated increment over a new one.
  increment_modifie = false;
}

// For a point wrinkled at t, the total strain at t includes the shortening taken up by wrinkles,
// which the material did not undergo. The increment is therefore recomputed from the mechanical
// strain the wrapper stored at t. The caller's tensor is modified and must be given back by
// Restaure_increment.
void LoiCritere::Pre_Critere_plis_membrane(const TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB,
                                           const Met_abstraite::Expli_t_tdt* ex_expli,
                                           const Met_abstraite::Impli* ex_impli,
                                           const Met_abstraite::Umat_cont* ex_umat)
{
  // The metric comes from whichever of the three containers is given, tested in this order; the
  // contravariant metric at t and the covariant one at t+dt are needed.
  const TenseurHH* gHH_t = nullptr;
  const TenseurBB* gBB_tdt = nullptr;
  if (ex_expli != nullptr)
  {
    gHH_t = ex_expli->gijHH_t;
    gBB_tdt = ex_expli->gijBB_tdt;
  }
  else if (ex_impli != nullptr)
  {
    gHH_t = ex_impli->gijHH_t;
    gBB_tdt = ex_impli->gijBB_tdt;
  }
  else if (ex_umat != nullptr)
  {
    gHH_t = ex_umat->gijHH_t;
    gBB_tdt = ex_umat->gijBB_tdt;
  }
  else
  {
    std::cout << "\n **** erreur: pas de conteneur de metrique disponible ..."
              << "\n LoiCritere::Pre_Critere_plis_membrane(...";
    Sortie(1);
  }
  SaveResul_LoiCritere& save = Save_en_cours();
  // Saved before any change, for Restaure_increment.
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= i; ++j) delta_epsBB_sauve.Coor(i, j) = delta_epsBB(i, j);
  switch (save.cas_cal_plis_t)
  {
    case 2:
    case 3:
    {
      const auto* cp = static_cast<const SaveCP2*>(save.liste_des_SaveResul.front());
      // without the wrapper's strain at t the increment stays as given
      if (cp == nullptr || cp->eps_mecaBB_t == nullptr) break;
      // The wrapper stores a 3D strain; its in-plane components are enough here.
      const TenseurBB& e3 = *cp->eps_mecaBB_t;
      for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= i; ++j) eps_mecaBB_t_2D.Coor(i, j) = e3(i, j);
      const TenseurHH& gh = *gHH_t;
      for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= i; ++j)
        {
          // Indices are raised with the metric at t, the instant of the strain, then lowered below
          // with the metric at t+dt: this carries the strain with its contravariant components
          // held fixed.
          double v = 0.;
          for (int k = 1; k <= 2; ++k)
            for (int l = 1; l <= 2; ++l) v += gh(i, k) * eps_mecaBB_t_2D(k, l) * gh(l, j);
          eps_mecaHH_t_2D.Coor(i, j) = v;
        }
      const TenseurBB& gb = *gBB_tdt;
      for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= i; ++j)
        {
          double v = 0.;
          for (int k = 1; k <= 2; ++k)
            for (int l = 1; l <= 2; ++l) v += gb(i, k) * eps_mecaHH_t_2D(k, l) * gb(l, j);
          // The strain at t is carried to t+dt as the mean of two transports, with contravariant
          // and with covariant components held fixed. In one direction, 0.01 at t with g^11 = 1
          // and then g_11 = 1.21 gives 0.014641 and 0.01, mean 0.0123205; a strain of 0.02 at t+dt
          // leaves an increment of 0.0076795.
          delta_epsBB.Coor(i, j) = epsBB_tdt(i, j) - 0.5 * (v + eps_mecaBB_t_2D(i, j));
        }
      increment_modifie = true;
      break;
    }
    case -4:
    case -3:
    case -2:
    case -1:
    case 0:
    // A point not wrinkled at t keeps the caller's increment, and increment_modifie stays false.
    case 1: break;
    default:
      std::cout << "\n *** cas d'erreur inconnue dans le calcul de la direction des plis "
                << " save_resul.cas_cal_plis= " << save.cas_cal_plis << "\n LoiCritere::Pre_Critere_plis_membrane(... ";
      Sortie(1);
  }
}

// Second one-wrinkle method: the wrapper works in 3D in the base g and receives the wrinkle frame
// as a separate argument. The law's own record is given to it directly, with neither scratch nor
// change of base, and the stress and tangent are then reduced to 2D.
void LoiCritere::Deuxieme_type_calcul_en_un_pli(TenseurHH& sigHH_t, TenseurBB& DepsBB, TenseurBB& epsBB_tdt,
                                                TenseurBB& delta_epsBB, double& jacobien_0, double& jacobien,
                                                EnergieMeca& energ, const EnergieMeca& energ_t,
                                                double& module_compressibilite, double& module_cisaillement,
                                                TenseurHH& sigHH, TenseurHHHH& d_sigma_deps,
                                                const Met_abstraite::Umat_cont& ex)
{
  SaveResul_LoiCritere& save = Save_en_cours();
  if (Permet_affichage() > 5) Trace_repere_un_pli(sigHH, epsBB_tdt, ex);
  // the internal law's tangent, for the turn of the frame with the strain
  if (critere_tangent_3D) d_interne_2D = d_sigma_deps;
  // The wrapper's 3D computation needs a metric with a third vector, which the 2D one does not
  // have.
  const Met_abstraite::Umat_cont& ex3 = loi_CP->Passage_metrique_ordre2_vers_3(ex);
  const Tableau<Coordonnee>& V = *save.V_P_sig;
  const BaseB& gB = *ex3.giB_tdt;
  const BaseH& gH = *ex3.giH_tdt;
  for (int a = 1; a <= 2; ++a)
  {
    // ViH holds the components of the frame vectors on g_j. The third is zero for the first two
    // vectors, which lie in the membrane.
    ViH.CoordoH(a)(1) = V_P[a - 1][0];
    ViH.CoordoH(a)(2) = V_P[a - 1][1];
    ViH.CoordoH(a)(3) = 0.;
  }
  for (int i = 1; i <= 3; ++i)
  {
    double v = 0.;
    for (int k = 1; k <= 3; ++k) v += V(3)(k) * gH(i)(k);
    ViH.CoordoH(3)(i) = v;
  }
  for (int a = 1; a <= 3; ++a)
    for (int k = 1; k <= 3; ++k)
    {
      // ViB holds the covariant components V_a . g_k, obtained from the absolute vectors for the
      // three directions.
      double v = 0.;
      for (int m = 1; m <= 3; ++m) v += V(a)(m) * gB(k)(m);
      ViB.CoordoB(a)(k) = v;
    }
  // eps_pli: eps'22 of the frame, nothing along the tension
  double e22 = 0.;
  // Same quantity as eps_pli(1) in Passage_2_vers_1, the strain across the tension direction.
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) e22 += V_P[1][i - 1] * epsBB_tdt(i, j) * V_P[1][j - 1];
  save.eps_pli(1) = e22;
  save.eps_pli(2) = 0.;
  loi_1D_CP2->IndiqueSaveResult(save.liste_des_SaveResul.front());
  loi_1D_CP2->IndiquePtIntegMecaInterne(ptintmeca_en_cours);
  loi_1D_CP2->IndiqueDef_en_cours(def_en_cours);
  // These casts are unchecked: the caller's tensors must really be of the 2D types named here.
  DepsBB_3D.Affectation_2D_a_3D(static_cast<const Tenseur2BB&>(DepsBB), true);
  epsBB_3D.Affectation_2D_a_3D(static_cast<const Tenseur2BB&>(epsBB_tdt), true);
  delta_epsBB_3D.Affectation_2D_a_3D(static_cast<const Tenseur2BB&>(delta_epsBB), true);
  sigHH_t_3D.Affectation_2D_a_3D(static_cast<const Tenseur2HH&>(sigHH_t), true);
  energ.Inita(0.);
  if (Permet_affichage() > 5) std::cout << "\n LoiCritere::Critere_plis_membrane ==> calcul en 3D CP2";
  loi_1D_CP2->Calcul_dsigma_deps(false, &ViB, &ViH, sigHH_t_3D, DepsBB_3D, epsBB_3D, delta_epsBB_3D, jacobien_0,
                                 jacobien, sigHH_3D, d_sig_deps_3D_HHHH, energ, energ_t, module_compressibilite,
                                 module_cisaillement, ex3);
  if (Permet_affichage() > 5)
  {
    std::cout << "\n\n ... LoiCritere::Deuxieme_type_calcul_en_un_pli apres CP2: " << "\n sigHH_3D en giB: ";
    sigHH_3D.Ecriture(std::cout);
    if (Permet_affichage() > 6)
    {
      std::cout << "\n d_sig_deps_3D_HHHH en giB: ";
      d_sig_deps_3D_HHHH.Ecriture(std::cout);
    }
  }
  if (Permet_affichage() > 4)
  {
    // Components that are not finite are reported and the computation continues with them.
    bool nan = false;
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
        if (!std::isfinite(sigHH_3D(i, j)))
        {
          nan = true;
          std::cout << "\n *** attention (sigHH_3D(" << i << "," << j << ")=" << sigHH_3D(i, j)
                    << " valeur nan  LoiCritere::Critere_plis_membrane( \n"
                    << "\n LoiCritere::Deuxieme_type_calcul_en_un_pli apres CP2:.. \n";
        }
    if (nan)
    {
      std::cout << "\n sigHH= ";
      sigHH_3D.Ecriture(std::cout);
      std::cout << "\n **** erreur nan sur loi critere !! **** on continue quand meme ... ";
    }
  }
  // The in-plane part is brought back to the caller's 2D tensors, replacing the stress and tangent
  // of the internal law.
  static_cast<Tenseur2HH&>(sigHH).Affectation_3D_a_2D(sigHH_3D);
  static_cast<Tenseur2HHHH&>(d_sigma_deps).TransfertDunTenseurGeneral(d_sig_deps_3D_HHHH);
  if (Permet_affichage() > 5)
  {
    std::cout << "\n retour en dim 2 :  ";
    sigHH.Ecriture(std::cout);
  }
  // the uniaxial stress and modulus along the first frame vector (covariant components gamma_)
  double s = 0., d = 0.;
  // Projection with gamma_ recovers the axial values from the components in g: 36, 48 and 64 with
  // gamma_ = (0.6, 0.8) give s = 100. The first method has s and d straight from its 1D law; here
  // they must be extracted for Rotation_un_pli.
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
    {
      const double gg = gamma_[0][i - 1] * gamma_[0][j - 1];
      s += gg * sigHH(i, j);
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) d += gg * gamma_[0][k - 1] * gamma_[0][l - 1] * d_sigma_deps(i, j, k, l);
    }
  Rotation_un_pli(epsBB_tdt, s, d, d_sigma_deps);
  if (Permet_affichage() > 5) Trace_fin_un_pli("\n d_sig_deps_HHHH en giB: ", sigHH, d_sigma_deps, delta_epsBB);
}

// sigma = s V1 V1: ds = d (deps'11 + 2 dtheta eps'12), dV1 = dtheta V2 with dtheta the turn
// of the internal stress's principal frame, dsigma'12 / (lambda1 - lambda2).
void LoiCritere::Rotation_un_pli(const TenseurBB& epsBB_tdt, double s, double d, TenseurHHHH& d_sigma_deps)
{
  const double(&b)[2][2] = V_P;
  // Shear strain in the wrinkle frame. It is generally not zero, because the frame follows the
  // internal law's stress and not the strain.
  double eps12 = 0.;
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) eps12 += b[0][i - 1] * epsBB_tdt(i, j) * b[1][j - 1];
  const double ecart = lambda_[0] - lambda_[1];
  // Stored before the return below, since Variations_un_pli uses these values even when the
  // tangent itself is not corrected.
  s_pli = s;
  d_pli = d;
  eps12_pli = eps12;
  // a frame taken over does not turn with the stress
  rotation_pli = repere_recalcule && std::abs(ecart) > 1.e-12 * (std::abs(lambda_[0]) + 1.);
  // The correction needs d_interne_2D, which the callers fill under the same critere_tangent_3D
  // condition before they overwrite the tangent.
  if (!(critere_tangent_3D && rotation_pli)) return;
  // each stored entry once (the tangent is symmetric in ij and in kl)
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= i; ++j)
    {
      // Change of sigma^ij for a unit turn of the frame. With V1 = (1, 0), V2 = (0, 1), d = 1000,
      // eps12 = 0.01 and s = 100, component 11 gives 20 and component 21 gives 100.
      const double rot = d * 2. * eps12 * b[0][i - 1] * b[0][j - 1] +
                         s * (b[0][i - 1] * b[1][j - 1] + b[1][i - 1] * b[0][j - 1]);
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= k; ++l)
        {
          // Variation of the internal law's frame shear with strain component kl; divided by
          // ecart, it is the turn this component causes.
          double d12 = 0.;
          for (int m = 1; m <= 2; ++m)
            for (int n = 1; n <= 2; ++n) d12 += gamma_[0][m - 1] * gamma_[1][n - 1] * d_interne_2D(m, n, k, l);
          // Adds to the tangent already in place. With d12 = 40 and a gap of 100 the turn is 0.4,
          // so the values 20 and 100 above add 8 and 40.
          d_sigma_deps.Change(i, j, k, l, d_sigma_deps(i, j, k, l) + rot * d12 / ecart);
        }
    }
}
