// Mass matrix of a mechanical element, on the initial configuration, and the nodal
// pseudo-mass of dynamic relaxation.

#include <algorithm>
#include <cmath>
#include <iostream>

#include "Resolin/Mat_pleine.h"
#include "elements/ElemMeca.h"
#include "points/LesPtIntegMecaInterne.h"
#include "points/PtIntegMecaInterne.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/Ddl_etendu.h"
#include "enums/Enum_geom.h"
#include "enums/Enum_type_geom.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "geometry/Vecteur.h"
#include "kinematics/Deformation.h"
#include "kinematics/Met_abstraite.h"
#include "nodes/DdlElement.h"
#include "nodes/Noeud.h"
#include "tensors/ordre2/Tenseur.h"

// Builds two kinds of mass for a mechanical element. The mass matrix is integrated over the mass
// points with initial Jacobians and written into the shared *mat_masse, either lumped or
// consistent. The dynamic-relaxation path instead turns stiffness moduli and stress invariants,
// averaged over the mechanical integration points, into one scalar per element, which it merges
// into an extended unknown held by each node. That path needs its initialisation first, since it
// switches on the invariants and names the unknown. The nodal values are combined with what the
// nodes already hold and are not reset here.
void ElemMeca::Cal_Mat_masse(DdlElement& ddl, Enum_calcul_masse type, int nbint, const Tableau<Vecteur>& taphi,
                             int nbne, const Vecteur& poids)
{
  Mat_pleine& m = *mat_masse;
  m.Initialise(0.);
  // the element's own unknowns per node (an axisymmetric element has one position fewer
  // than the space, whatever the other elements of the run)
  const int n_dir = ddl.NbDdl(1);
  // The count is read at node 1 and used for all nodes, so the indexing below relies on each node
  // having the same number of unknowns.
  const double rho = masse_volumique;
  // initial Jacobian at mass point i
  auto jacobien_0 = [this](int i) {
    // The point must be selected before Cal_matMass, which works on the current one. Calling this
    // lambda therefore moves the current point of deformation_masse, and it stays on the last one
    // visited.
    deformation_masse->ChangeNumInteg(i);
    return *deformation_masse->Cal_matMass().jacobien_0;
  };
  switch (type)
  {
    case MASSE_DIAG_COEF_EGAUX:
    {
      double V0 = 0.;
      for (int i = 1; i <= nbint; i++) V0 += poids(i) * jacobien_0(i);
      // Every stored entry gets the same share: with rho * V0 = 12 and 4 nodes, each is 3. This
      // relies on the matrix holding only diagonal terms in this mode.
      m.Initialise(rho * V0 / nbne);
      break;
    }
    case MASSE_DIAG_COEF_VAR:
    {
      // lumping proportional to the diagonal of the consistent matrix
      double V0 = 0., T = 0.;
      Vecteur v(nbne);
      for (int i = 1; i <= nbint; i++)
      {
        const double wj = poids(i) * jacobien_0(i);
        V0 += wj;
        for (int j = 1; j <= nbne; j++) v(j) += wj * taphi(i)(j) * taphi(i)(j);
      }
      for (int j = 1; j <= nbne; j++) T += v(j);
      // The diagonal is stored in row 1, node after node: with n_dir = 3, direction 1 of node 2
      // lands in column 4. Dividing by T keeps the total mass per direction: rho * V0 = 8 and v =
      // (1, 1, 2) give 2, 2 and 4.
      int c = 1;
      for (int k = 1; k <= nbne; k++)
        for (int d = 1; d <= n_dir; d++) m(1, c++) = rho * V0 * v(k) / T;
      break;
    }
    case MASSE_CONSISTANTE:
      for (int i = 1; i <= nbint; i++)
      {
        const double d = rho * jacobien_0(i) * poids(i);
        for (int j = 1; j <= nbne; j++)
          for (int l = 1; l <= nbne; l++)
          {
            // One scalar serves all directions of the node pair, and different directions stay
            // uncoupled. For j = 2, l = 1, n_dir = 3, the terms go to (4,1), (5,2) and (6,3).
            const double a = taphi(i)(j) * taphi(i)(l) * d;
            for (int k = 1; k <= n_dir; k++) m((j - 1) * n_dir + k, (l - 1) * n_dir + k) += a;
          }
      }
      break;
    default:
      KV_ARRET("\nErreur : valeur incorrecte du type Enum_calcul_masse !\n"
               << "ElemMeca::Cal_Mat_masse (... \n");
  }
  LibereTenseur();
}

// ------------------------------------------------------------------ dynamic-relaxation mass

Ddl_enum_etendu& ElemMeca::Masse_relax_dyn()
{
  // Being static, this one descriptor is shared by all elements.
  static Ddl_enum_etendu masse_relax_dyn;  // (NU_DDL, "-") until the first initialisation
  return masse_relax_dyn;
}

void ElemMeca::InitCalculMatriceMassePourRelaxationDynamique(int)
{
  const int nbpti = (lesPtIntegMeca != nullptr) ? lesPtIntegMeca->NbPti() : 0;
  for (int i = 1; i <= nbpti; i++) (*lesPtIntegMeca)(i).Change_statut_Invariants_contrainte(true);
  // Only the first call that finds the name empty sets it; later calls, from whichever element,
  // leave it alone.
  if (Masse_relax_dyn().Nom_vide()) Masse_relax_dyn() = Ddl_enum_etendu("masse_relax_dyn");
}

void ElemMeca::CalculMatriceMassePourRelaxationDynamique(const double& alpha, const double& beta, const double& lambda,
                                                         const double& gamma, const double& theta, int casMass_relax)
{
  // A null container counts as zero points, so the check below covers both cases and also protects
  // the divisions by n.
  const int n = (lesPtIntegMeca != nullptr) ? lesPtIntegMeca->NbPti() : 0;
  KV_VERIF(n > 0, "\n *** erreur, l'element " << num_elt << " du maillage " << num_maillage
                                              << " n'a pas de points d'integration pour la masse de relaxation "
                                              << "\n ElemMeca::CalculMatriceMassePourRelaxationDynamique(.. \n");
  double S_K = 0., S_G = 0., S_I = 0., S_M = 0.;
  for (int i = 1; i <= n; i++)
  {
    const PtIntegMecaInterne& pti = (*lesPtIntegMeca)(i);
    // The invariants exist only once the initialisation asked for them.
    KV_VERIF(pti.Statut_Invariants_contrainte(),
             "\n *** erreur, les invariants de contrainte du point " << i << " de l'element " << num_elt
                                                                    << " du maillage " << num_maillage
                                                                    << " n'existent pas: la masse de relaxation "
                                                                    << "demande l'initialisation "
                                                                    << "InitCalculMatriceMassePourRelaxationDynamique "
                                                                    << "\n ElemMeca::CalculMatriceMassePourRelaxationDynamique(.. \n");
    S_K += pti.ModuleCompressibilite_const();
    S_G += pti.ModuleCisaillement();
    // The root is the von Mises stress when inv(2) is the sum of the squared components: inv =
    // (100, 10000) gives sqrt((30000 - 10000) / 2) = 100.
    const Vecteur& inv = pti.SigInvar_const();
    const double s1 = inv(1);
    S_I += s1;
    // A spherical stress may give -0 - eps under the root: clamped at 0.
    if (inv.Taille() > 1) S_M += std::sqrt(std::max(0., (3. * inv(2) - s1 * s1) / 2.));
  }
  // All four sums are divided by n, so the result does not grow with the number of integration
  // points.
  const double m = (alpha * S_K + beta * S_G) / n + (gamma * S_I / 3. + 0.5 * theta * S_M) / n;
  double h = lambda * m * 0.125;
  const int nbnoeud = tab_noeud.Taille();
  const double V = Volume();
  double a = 0.;
  switch (Type_geom_generique(id_geom))
  {
    case VOLUME:
      h *= std::pow(V, 0.3333333333333333);
      a = V / nbnoeud;
      break;
    case SURFACE:
    {
      // V / e is the mean area, so a is the area per node: V = 6, e = 0.5 and 4 nodes give 3.
      const double e = EpaisseurMoyenne(TEMPS_tdt);
      h *= e;
      a = V / e / nbnoeud;
      break;
    }
    case LIGNE:
    {
      const double S = SectionMoyenne(TEMPS_tdt);
      // V / S is the mean length, the counterpart of the cube root of the volume used for solids.
      h *= V / S;
      a = V / S / nbnoeud;
      break;
    }
    default:
      KV_ARRET("\nErreur : pour l'instant les types autres que volume, surface, ligne ne sont pas pris en compte dans la relaxation "
               << " dynamique selon barnes !\n"
               << "\n ElemMeca::CalculMatriceMassePourRelaxationDynamique(.. \n");
  }
  // Checked before any node is modified, so the default branch below only has to serve 4 and 5.
  KV_VERIF(casMass_relax >= 1 && casMass_relax <= 5,
           "\nErreur : pour l'instant le cas casMass_relax= " << casMass_relax << " n'est pas pris en compte !\n"
                                                              << "\n ElemMeca::CalculMatriceMassePourRelaxationDynamique(.. \n");
  const Ddl_enum_etendu& ddl = Masse_relax_dyn();
  for (int k = 1; k <= nbnoeud; k++)
  {
    Noeud& noe = *tab_noeud(k);
    KV_VERIF(noe.Existe_ici_ddlEtendu(ddl), "\n *** erreur, le noeud " << noe.Num_noeud() << " du maillage "
                                                                      << noe.Num_Mail() << " n'a pas de conteneur "
                                                                      << ddl.Nom_plein() << " pour la masse de relaxation "
                                                                      << "\n ElemMeca::CalculMatriceMassePourRelaxationDynamique(.. \n");
    // A reference into the node's own container: the updates below are seen by the next element
    // sharing this node.
    double& m_n = noe.ModifDdl_etendu(ddl).Valeur();
    switch (casMass_relax)
    {
      case 1:
      case 3:
        m_n += h;
        break;
      case 2:
        // Keeps the largest contribution, so the result does not depend on the order in which
        // elements are visited.
        if (h >= m_n) m_n = h;
        break;
      default:  // 4, 5
        if (h >= m_n) m_n += h / a;
        break;
    }
  }
}
