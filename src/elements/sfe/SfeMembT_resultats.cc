// Results and geometric queries of the SFE shells: the output case of the kind, point
// values, the shell's own quantities (thickness, curvature tensor, principal curvatures and
// directions, local frame), bounding box, point sets, positions of the integration points,
// faces and edges, smallest edge, normal at a node.

#include <cmath>
#include <iostream>

#include "control/ParaAlgoControle.h"
#include "elements/sfe/SfeMembT.h"
#include "enums/Enum_type_geom.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/Util.h"
#include "kinematics/DeformationSfe1.h"
#include "nodes/Noeud.h"
#include "quantities/Grandeur_Tenseur.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/Tab_Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2BH.h"

namespace {

// The curvature quantities the element computes itself.
enum Quantite_courbure { Q_TENSEUR = 0, Q_COURBURES, Q_DIRECTIONS, Q_REPERE, NB_Q };

int Rang_courbure(EnumTypeQuelconque e)
{
  switch (e) {
    case TENSEUR_COURBURE: return Q_TENSEUR;
    case COURBURES_PRINCIPALES: return Q_COURBURES;
    case DIRECTIONS_PRINC_COURBURE: return Q_DIRECTIONS;
    case REPERE_LOCAL_ORTHO: return Q_REPERE;
    default: return -1;
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Output case and point values
// ---------------------------------------------------------------------------------------

int SfeMembT::Cas_resultat(const char* nom_methode)
{
  UneFois& u = *unefois;
  int cas = 0;
  if (u.CalimpPrem != 0)
    cas = u.dualSortSfe == 0 ? 1 : 11;
  else if (u.CalResPrem_tdt != 0)
    cas = u.dualSortSfe == 0 ? 2 : 12;
  if (cas == 0) {
    std::cout << "\n warning: les grandeurs ne sont pas calculees : il faudrait au moins un pas de calcul"
              << " pour inialiser les conteneurs des tenseurs  resultats ";
    if (ParaGlob::NiveauImpression() > 3)
      std::cout << "\n cas non prévu, unefois->dualSortSfe= " << u.dualSortSfe
                << " unefois->CalimpPrem= " << u.CalimpPrem << nom_methode;
    Sortie(1);
  }
  if (cas == 1 || cas == 2) u.dualSortSfe = 1;
  return cas;
}

Tableau<double> SfeMembT::Valeur_a_diff_temps(bool absolue, Enum_dure temps, const List_io<Ddl_enum_etendu>& enu,
                                             int iteg)
{
  const int cas = Cas_resultat("\n SfeMembT::Valeur_a_diff_temps(Enum_dure enu_t...");
  return Valeur_multi(absolue, temps, enu, iteg, cas);
}

void SfeMembT::ValTensorielle_a_diff_temps(bool absolue, Enum_dure temps, List_io<TypeQuelconque>& enu, int iteg)
{
  const int cas = Cas_resultat("\n SfeMembT::ValTensorielle_a_diff_temps(Enum_dure enu_t...");
  Valeurs_Tensorielles(absolue, temps, enu, iteg, cas);
}

// ---------------------------------------------------------------------------------------
// The shell's own quantities
// ---------------------------------------------------------------------------------------

List_io<TypeQuelconque> SfeMembT::Les_types_particuliers_internes(bool absolue) const
{
  List_io<TypeQuelconque> li = ElemMeca::Les_types_particuliers_internes(absolue);
  const Grandeur_scalaire_double s(0.);
  if (donnee_specif.epais != nullptr) {
    li.push_back(TypeQuelconque(EPAISSEUR_MOY_INITIALE, SIG11, s));
    li.push_back(TypeQuelconque(EPAISSEUR_MOY_FINALE, SIG11, s));
  }
  for (EnumTypeQuelconque e : {NN_11, NN_22, NN_12, MM_11, MM_22, MM_12}) li.push_back(TypeQuelconque(e, SIG11, s));
  li.push_back(TypeQuelconque(TENSEUR_COURBURE, SIG11, Grandeur_TenseurBB(Tenseur2BB())));
  li.push_back(TypeQuelconque(COURBURES_PRINCIPALES, SIG11, Tab_Grandeur_scalaire_double(Tableau<double>(2, 0.))));
  li.push_back(TypeQuelconque(DIRECTIONS_PRINC_COURBURE, SIG11, Tab_Grandeur_Coordonnee(Coordonnee(3), 2)));
  li.push_back(TypeQuelconque(REPERE_LOCAL_ORTHO, SIG11, Tab_Grandeur_Coordonnee(Coordonnee(3), 3)));
  return li;
}

void SfeMembT::Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, int iteg)
{
  // 1. the element's own quantities are kept out of the common filling
  bool demande[NB_Q] = {false, false, false, false};
  bool courbure = false;
  for (TypeQuelconque& q : liTQ) {
    const TypeQuelconque_enum_etendu& e = q.EnuTypeQuelconque();
    if (!e.Nom_vide()) continue;  // a quantity named by the user is not the element's
    const EnumTypeQuelconque id = e.EnumTQ();
    if (id == EPAISSEUR_MOY_INITIALE || id == EPAISSEUR_MOY_FINALE)
      q.Inactive();
    else if (Rang_courbure(id) >= 0) {
      q.Inactive();
      demande[Rang_courbure(id)] = true;
      courbure = true;
    }
  }

  // 2. curvature of the facet at t+dt and the local frame of the point
  Tenseur2BB b_local;                // curvature in the local orthonormal frame
  Coordonnee kappa(2);               // principal curvatures, largest first
  Coordonnee dir1(3), dir2(3);       // principal directions
  Coordonnee r1(3), r2(3), r3(3);    // local frame
  if (courbure) {
    DeformationSfe1& def = DefSfe();
    def.ChangeNumInteg(iteg);
    if (iteg <= tab_save_def.Taille() && tab_save_def(iteg) != nullptr) def.Mise_a_jour_data_specif(tab_save_def(iteg));
    if (donnee_specif.epais != nullptr) def.Change_epaisseur(*donnee_specif.epais);
    const int cas = Cas_resultat("\n SfeMembT::Grandeur_particuliere(List_io<TypeQuelconque>&...");
    // the facet of the point at t+dt, its curvature and bases
    if (cas == 1 || cas == 11)
      def.RemontImp();
    else
      def.RemontExp_tdt();
    const Met_Sfe1::Courbure_t_tdt& cc = def.RecupCourbure0_t_tdt();
    const Tenseur_ns2BB& b = *cc.curb_tdt;
    const BaseB& aiB = *cc.aiB_tdt;
    const BaseH& aiH = *cc.aiH_tdt;
    const TenseurHH& aijHH = *cc.aijHH_tdt;
    // The local orthonormal frame (built from the normal, which the points through the
    // thickness share with the facet), through its components on the facet base: its
    // vectors are then exactly those of the point's frame, whatever the point's height.
    const int n = aiB.NbVecteur();
    Mat_pleine Aa0(n, n, 0.), gamma(n, n, 0.);
    def.BasePassage(absolue, *cc.aiB_0, aiB, *cc.aiH_0, aiH, Aa0, gamma);
    const Tenseur2BB b_sym(b(1, 1), b(2, 2), 0.5 * (b(1, 2) + b(2, 1)));
    const Coordonnee a1 = aiB(1).Coor_const(), a2 = aiB(2).Coor_const();
    // The tangent vectors of the frame have no component on the third vector (along the
    // normal) of a three-vector base: the 2 x 2 block of gamma carries the change of frame.
    Mat_pleine gamma2(2, 2, 0.);
    for (int i = 1; i <= 2; i++)
      for (int j = 1; j <= 2; j++) gamma2(i, j) = gamma(i, j);
    if (demande[Q_TENSEUR]) {
      // b'(i, j) = b(r_i, r_j): components in the frame whose vectors are the columns of gamma
      b_local = b_sym;
      b_local.ChBase(gamma2.Transpose());
    }
    if (demande[Q_DIRECTIONS] || demande[Q_REPERE]) {
      r1 = gamma(1, 1) * a1 + gamma(2, 1) * a2;
      r2 = gamma(1, 2) * a1 + gamma(2, 2) * a2;
      r3 = Util::ProdVec_coor(r1, r2);
    }
    if (demande[Q_DIRECTIONS] || demande[Q_COURBURES]) {
      // mixed curvature b_a^c = b_ab a^bc with the facet's own metric (the curvature is the
      // mid-surface's, whatever the height of the point)
      double m[2][2];
      for (int i = 1; i <= 2; i++)
        for (int j = 1; j <= 2; j++) m[i - 1][j - 1] = b_sym(i, 1) * aijHH(1, j) + b_sym(i, 2) * aijHH(2, j);
      const Tenseur2BH b_mixte(m[0][0], m[1][1], m[1][0], m[0][1]);
      int code = 0;
      if (demande[Q_DIRECTIONS]) {
        Mat_pleine V(2, 2, 0.);
        kappa = b_mixte.ValPropre(code, V);
        if (code != -1) {
          // V1 holds the covariant components of the first direction (dual base); V2, a
          // quarter turn of V1, taken on the natural base, is the vector of the plane
          // orthogonal to it: the second direction of a symmetric curvature
          const Coordonnee a1H = aiH(1).Coor_const(), a2H = aiH(2).Coor_const();
          dir1 = V(1, 1) * a1H + V(2, 1) * a2H;
          dir2 = V(1, 2) * a1 + V(2, 2) * a2;
          const double n1 = dir1.Norme(), n2 = dir2.Norme();
          if (n1 > 0.) dir1 /= n1;
          if (n2 > 0.) dir2 /= n2;
        }
      }
      else
        kappa = b_mixte.ValPropre(code);
      if (code == -1) {
        std::cout << "\n pb dans le calcul de valeurs ou vecteurs propres du tenseur de courbure !";
        if (ParaGlob::NiveauImpression() > 6) std::cout << "\n SfeMembT::Grandeur_particuliere (...";
      }
    }
  }

  // 3. the common quantities
  ElemMeca::Grandeur_particuliere(absolue, liTQ, iteg);

  // 4. the element's own quantities (a value of another class than the offered one is
  // left as the common filling set it)
  for (TypeQuelconque& q : liTQ) {
    const TypeQuelconque_enum_etendu& e = q.EnuTypeQuelconque();
    if (!e.Nom_vide()) continue;
    TypeQuelconque::Grandeur* g = q.Grandeur_pointee();
    switch (e.EnumTQ()) {
      case EPAISSEUR_MOY_INITIALE:
        if (auto* v = dynamic_cast<Grandeur_scalaire_double*>(g); v != nullptr && donnee_specif.epais != nullptr) {
          *v->ConteneurDouble() = donnee_specif.epais->epaisseur0;
          q.Active();
        }
        break;
      case EPAISSEUR_MOY_FINALE: q.Inactive(); break;
      case TENSEUR_COURBURE:
        if (auto* v = dynamic_cast<Grandeur_TenseurBB*>(g); v != nullptr && v->RefConteneurTenseur().Dimension() == 2) {
          v->RefConteneurTenseur() = b_local;
          q.Active();
        }
        break;
      case COURBURES_PRINCIPALES:
        if (auto* v = dynamic_cast<Tab_Grandeur_scalaire_double*>(g); v != nullptr && v->Taille() == 2) {
          (*v)(1) = kappa(1);
          (*v)(2) = kappa(2);
          q.Active();
        }
        break;
      case DIRECTIONS_PRINC_COURBURE:
        if (auto* v = dynamic_cast<Tab_Grandeur_Coordonnee*>(g); v != nullptr && v->Taille() == 2) {
          v->Element(1).ConteneurCoordonnee() = dir1;
          v->Element(2).ConteneurCoordonnee() = dir2;
          q.Active();
        }
        break;
      case REPERE_LOCAL_ORTHO:
        if (auto* v = dynamic_cast<Tab_Grandeur_Coordonnee*>(g); v != nullptr && v->Taille() == 3) {
          v->Element(1).ConteneurCoordonnee() = r1;
          v->Element(2).ConteneurCoordonnee() = r2;
          v->Element(3).ConteneurCoordonnee() = r3;
          q.Active();
        }
        break;
      default: break;
    }
  }
}

// ---------------------------------------------------------------------------------------
// Bounding box, point sets, positions of the integration points
// ---------------------------------------------------------------------------------------

DeuxCoordonnees& SfeMembT::Boite_encombre_element(Enum_dure temps)
{
  DeuxCoordonnees& boite = Element::Boite_encombre_element(temps);
  double h = 0.;
  if (donnee_specif.epais != nullptr)
    h = donnee_specif.epais->epaisseur_tdt;
  else
    for (int i = 1; i <= nombre->nbne; i++) {
      const double hi = tab_noeud(i)->Valeur_tdt(EPAIS);
      if (i == 1 || hi > h) h = hi;
    }
  const ParaAlgoControle& pa = ParaAlgoControle::EnVigueur();
  const double e = 0.5 * h * (pa.Extra_boite_prelocalisation() - 1.) + pa.Ajout_extra_boite_prelocalisation();
  Coordonnee& mini = boite.Premier();
  Coordonnee& maxi = boite.Second();
  for (int k = 1; k <= mini.Dimension(); k++) {
    mini(k) -= e;
    maxi(k) += e;
  }
  return boite;
}

int SfeMembT::NbPtIntegSurface(Enum_ddl enu) const { return enu == ERREUR ? nombre->nbisEr : nombre->nbis; }

int SfeMembT::NbPtIntegEpaiss(Enum_ddl enu) const { return enu == ERREUR ? nombre->nbieEr : nombre->nbie; }

const ElemGeomC0* SfeMembT::ElementGeometrieSurface(Enum_ddl enu) const
{
  return enu == ERREUR ? DoCo().facetteEr : DoCo().facette;
}

const ElemGeomC0* SfeMembT::ElementGeometrieEpaiss(Enum_ddl enu) const
{
  return enu == ERREUR ? &DoCo().segEpaisEr : &DoCo().segEpais;
}

bool SfeMembT::Position_pti(Enum_dure temps, Enum_ddl enu, int s, int e, Coordonnee& M)
{
  const ElemGeomC0& surf = *ElementGeometrieSurface(enu);
  const ElemGeomC0& epai = *ElementGeometrieEpaiss(enu);
  Met_Sfe1& met = DoCo().met_sfe;
  const Epai* h = donnee_specif.epais;
  switch (temps) {
    case TEMPS_0: M = met.PointSfe1M_0(tab_noeud, surf.TaPhi()(s), surf.TaDphi()(s), h, epai.TaPhi()(e)); return true;
    case TEMPS_t: M = met.PointSfe1M_t(tab_noeud, surf.TaPhi()(s), surf.TaDphi()(s), h, epai.TaPhi()(e)); return true;
    case TEMPS_tdt:
      M = met.PointSfe1M_tdt(tab_noeud, surf.TaPhi()(s), surf.TaDphi()(s), h, epai.TaPhi()(e));
      return true;
    default: return false;
  }
}

int SfeMembT::PointLePlusPres(Enum_dure temps, Enum_ddl enu, const Coordonnee& M)
{
  const int nbS = NbPtIntegSurface(enu), nbEp = NbPtIntegEpaiss(enu);
  int meilleur = 1;
  double dmin = ConstMath::tresgrand;
  Coordonnee P;
  for (int s = 1; s <= nbS; s++)
    for (int e = 1; e <= nbEp; e++) {
      if (!Position_pti(temps, enu, s, e, P)) continue;
      const double d = (M - P).Norme();
      if (d < dmin) {
        dmin = d;
        meilleur = (s - 1) * nbEp + e;
      }
    }
  return meilleur;
}

Coordonnee SfeMembT::CoordPtInteg(Enum_dure temps, Enum_ddl enu, int iteg, bool& erreur)
{
  Coordonnee M;
  const int nbS = NbPtIntegSurface(enu), nbEp = NbPtIntegEpaiss(enu);
  if (iteg < 1 || iteg > nbS * nbEp) {
    erreur = true;
    return M;
  }
  if (!Position_pti(temps, enu, (iteg - 1) / nbEp + 1, (iteg - 1) % nbEp + 1, M)) return Coordonnee();
  return M;
}

// ---------------------------------------------------------------------------------------
// Faces, edges, normals
// ---------------------------------------------------------------------------------------

bool SfeMembT::SurfExiste(int num) const { return num == 1 && ParaGlob::Dimension() > 1; }

bool SfeMembT::AreteExiste(int num) const { return num >= 1 && num <= 3; }

// over the nodes of the own triangle: its mid-side nodes too for the six-node kinds, whose
// highest mode lives on them (k = 1/2 as the other quadratic elements)
double SfeMembT::Long_arrete_mini_sur_c(Enum_dure temps)
{
  const int n = nombre->nbne;
  return Interne_Long_mini_sur_c_dilatation(temps, n, 2, n == 6 ? 0.5 : 1.);
}

int SfeMembT::CalculNormale_noeud(Enum_dure temps, const Noeud& noe, Coordonnee& N)
{
  if (Type_geom_generique(Id_geometrie()) != SURFACE) {
    N.Libere();
    return 0;
  }
  int k = 0;
  for (int i = 1; i <= tab_noeud.Taille(); i++)
    if (tab_noeud(i)->Num_noeud() == noe.Num_noeud() && tab_noeud(i)->Num_Mail() == noe.Num_Mail()) {
      k = i;
      break;
    }
  KV_VERIF(k > 0, "\n *** erreur le noeud demande num= " << noe.Num_noeud() << " du maillage " << noe.Num_Mail()
                      << " ne fait pas parti de l'element " << num_elt << " du maillage " << num_maillage
                      << " on ne peut pas calculer la normale au noeud !!"
                      << "\n SfeMembT::CalculNormale_noeud(...");
  // an outer node of the patch is not on the element's surface
  if (k > nombre->nbne) {
    N.Libere();
    return 2;
  }
  // Base of the own triangle at the node: the plain facet metric (the SFE metric's natural
  // base is the one at the height of a thickness point).
  ElemGeomC0& geom = *DoCo().facette;
  const Coordonnee theta = geom.PtelemRef()(k);
  const Mat_pleine& dphi = geom.Dphi_point(theta);
  const Vecteur& phi = geom.Phi_point(theta);
  Met_abstraite& met = DoCo().met_facette;
  const BaseB* giB = nullptr;
  switch (temps) {
    case TEMPS_0: giB = &met.BaseNat_0(tab_noeud_facette, dphi, phi); break;
    case TEMPS_t: giB = &met.BaseNat_t(tab_noeud_facette, dphi, phi); break;
    case TEMPS_tdt: giB = &met.BaseNat_tdt(tab_noeud_facette, dphi, phi); break;
    default:
      KV_ARRET("\nErreur : valeur incorrecte du  temps demande = " << Nom_dure(temps) << " !\n"
                                                                   << "\n SfeMembT::CalculNormale_noeud(Enum_dure temps... \n");
  }
  N = Util::ProdVec_coor((*giB)(1).Coor_const(), (*giB)(2).Coor_const());
  const double norme = N.Norme();
  // a degenerate triangle gives no direction
  if (!(norme > 0.) || !std::isfinite(norme)) {
    N.Libere();
    return 0;
  }
  N /= norme;
  return 1;
}

void SfeMembT::Point_physique(const Coordonnee&, Coordonnee&, Enum_dure)
{
  std::cout << "\n methode non encore implantee !!"
            << "\n Coordonnee & SfeMembT::Point_physique(...";
  Sortie(1);
}

void SfeMembT::Point_physique(const Coordonnee&, Tableau<Coordonnee>&)
{
  std::cout << "\n methode non encore implantee !!"
            << "\n void SfeMembT::Point_physique(...";
  Sortie(1);
}
