// Normals and contact point of a contact element.

#include <cmath>
#include <iostream>

#include "boundary/ElFrontiere.h"
#include "boundary/Front.h"
#include "contact/ElContact.h"
#include "elements/Element.h"
#include "enums/TypeQuelconque_enum_etendu.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "nodes/Noeud.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/TypeQuelconque.h"

namespace {

// The normal of the boundary surface stored at a master node (N_FRONT_t).
const Coordonnee& Normale_au_noeud(const Noeud* noe)
{
  static const TypeQuelconque_enum_etendu enu(N_FRONT_t);
  const TypeQuelconque& q = noe->Grandeur_quelconque(enu);
  return static_cast<const Grandeur_coordonnee*>(q.Const_Grandeur_pointee())->ConteneurCoordonnee_const();
}

bool Est_point(ElFrontiere* el) { return el->TypeFrontiere() == "FrontPointF"; }

// Nres = sum of phi_r times the nodal normals of the boundary's nodes.
void Normale_lissee(const Tableau<Noeud*>& tab, const Vecteur& phi, Coordonnee& Nres)
{
  Nres.Zero();
  for (int r = 1; r <= tab.Taille(); r++)
  {
    const Coordonnee& nr = Normale_au_noeud(tab(r));
    for (int i = 1; i <= Nres.Dimension(); i++)
      Nres(i) += phi(r) * nr(i);
  }
}

void Erreur_dimension(const ElContact& el, int dim, int indic, const char* ou)
{
  std::cout << "\n erreur, desole mais le cas de contact en dimension = " << dim << ", avec ";
  std::cout << (indic == 1 ? " une droite " : " un plan ");
  std::cout << " n'est pas actuellement traite \n";
  el.Affiche(1);
  std::cout << ou << std::endl;
  Sortie(1);
}

}  // namespace

void ElContact::Normale_ligne_espace(const Coordonnee& T, Coordonnee& Nres) const
{
  const Coordonnee& xe = *noeud->Coord2();
  const Coordonnee& xm = *tabNoeud(2)->Coord2();
  const double A[3] = {xe(1) - xm(1), xe(2) - xm(2), xe(3) - xm(3)};
  const double W[3] = {T(2) * A[2] - T(3) * A[1], T(3) * A[0] - T(1) * A[2], T(1) * A[1] - T(2) * A[0]};
  const double nW = std::sqrt(W[0] * W[0] + W[1] * W[1] + W[2] * W[2]);
  if (nW <= ConstMath::petit)
  {
    if (std::max(std::abs(T(1)), std::abs(T(2))) <= ConstMath::petit)
    {
      Nres(1) = 1.;
      Nres(2) = 0.;
    }
    else
    {
      Nres(1) = T(2);
      Nres(2) = -T(1);
    }
    Nres(3) = 0.;
    return;
  }
  Nres(1) = T(2) * W[2] - T(3) * W[1];
  Nres(2) = T(3) * W[0] - T(1) * W[2];
  Nres(3) = T(1) * W[1] - T(2) * W[0];
  Nres.Normer();
}

void ElContact::Normale_point_1D(Coordonnee& Nres) const
{
  const Noeud* P = tabNoeud(2);
  Element* el = elfront->PtEI();
  const Tableau<Noeud*>& tn = el->Tab_noeud_const();
  bool trouve = false;
  for (int r = 1; r <= tn.Taille(); r++)
    if (tn(r)->Num_noeud() == P->Num_noeud())
      trouve = true;
  if (!trouve)
    std::cout << "\n *** warning  on n'a pas trouve de frontiere correct pour le calcul de la normale "
              << "\n cas du contact entre deux points ... le contact sera mal calcule " << std::endl;
  const Noeud* autre = tn(1);
  for (int r = 1; r <= tn.Taille(); r++)
    if (tn(r)->Num_noeud() != P->Num_noeud())
    {
      autre = tn(r);
      break;
    }
  Nres(1) = ((*autre->Coord2())(1) <= (*P->Coord2())(1)) ? 1.0 : -1.0;
}

Coordonnee ElContact::Calcul_Normale(int dim, Plan& pl, Droite& dr, int indic)
{
  Coordonnee Nres(dim);
  ElFrontiere* B = elfront->Eleme();
  const int angle = elfront->Angle_mort();
  if (angle && Est_point(B))
  {
    Nres = Normale_au_noeud(tabNoeud(2));
    return Nres;
  }
  if (lissage_normale || (angle && B->Type_geom_front() == LIGNE))
  {
    B->DernierTangent(dr, pl, indic, false);
    const Vecteur& phi = B->Phi();
    Normale_lissee(B->TabNoeud(), phi, Nres);
    const double n = Nres.Norme();
    if (n <= ConstMath::trespetit)
    {
      std::cout << "\n *** probleme  ElContact::Calcul_Normale: ";
      Affiche(1);
      std::cout << "\n la norme de la normale calcule est nulle (" << n << ") "
                << "\n les normales aux noeuds: ";
      for (int r = 1; r <= B->TabNoeud().Taille(); r++)
        std::cout << "\n noeud " << B->TabNoeud()(r)->Num_noeud() << " N= " << Normale_au_noeud(B->TabNoeud()(r))
                  << " phi= " << phi(r);
      std::cout << std::endl;
    }
    Nres.Normer();
    return Nres;
  }
  const bool axi = ParaGlob::AxiSymetrie();
  if (dim == 3 && indic == 2)
    Nres = pl.Vecplan();
  else if ((dim == 2 && indic == 1) || (axi && dim == 3 && indic == 1))
  {
    const Coordonnee& T = dr.VecDroite();
    Nres(1) = T(2);
    Nres(2) = -T(1);
  }
  else if (dim == 3 && indic == 1)
    Normale_ligne_espace(dr.VecDroite(), Nres);
  else if (dim == 1 && indic == 0)
    Normale_point_1D(Nres);
  else
    Erreur_dimension(*this, dim, indic, "ElContact::Normal(..");
  return Nres;
}

Tableau<Coordonnee>* ElContact::RecupInfo(Coordonnee& Nres, Coordonnee& M, Vecteur& phi, bool avec_var)
{
  const int dim = ParaGlob::Dimension();
  if (Nres.Dimension() != dim)
    Nres.Change_dim(dim);
  ElFrontiere* B = elfront->Eleme();
  const int angle = elfront->Angle_mort();
  Droite& dr = w.dr;
  Plan& pl = w.pl;
  int indic = 0;
  Tableau<Coordonnee>* resu = nullptr;
  if (angle && Est_point(B))
  {
    B->DernierTangent(dr, pl, indic, false);
    Nres = Normale_au_noeud(tabNoeud(2));
    M = B->Ref();
  }
  else if (lissage_normale || (angle && B->Type_geom_front() == LIGNE))
  {
    B->DernierTangent(dr, pl, indic, false);
    Normale_lissee(B->TabNoeud(), B->Phi(), Nres);
    Nres.Normer();
    if (indic == 1)
      M = dr.PointDroite();
    else if (indic == 2)
      M = pl.PointPlan();
    else if (indic == 0)
      M = *tabNoeud(2)->Coord2();
    else
    {
      std::cout << "\n *** erreur indic =" << indic << " c-a-d diff de 2 ou 1 ou 0 "
                << " on ne peut pas continuer !";
      Affiche(1);
    }
  }
  else
  {
    resu = B->DernierTangent(dr, pl, indic, avec_var);
    const bool axi = ParaGlob::AxiSymetrie();
    if (axi && dim == 3)
      Nres(3) = 0.;
    if (dim == 3 && indic == 2)
    {
      Nres = pl.Vecplan();
      M = pl.PointPlan();
    }
    else if ((dim == 2 && indic == 1) || (axi && dim == 3 && indic == 1))
    {
      const Coordonnee& T = dr.VecDroite();
      Nres(1) = T(2);
      Nres(2) = -T(1);
      M = dr.PointDroite();
    }
    else if (dim == 3 && indic == 1)
    {
      Normale_ligne_espace(dr.VecDroite(), Nres);
      M = dr.PointDroite();
    }
    else if (dim == 1 && indic == 0)
    {
      Normale_point_1D(Nres);
      M = *tabNoeud(2)->Coord2();
    }
    else if (dim == 1 && indic == 1)
    {
      Nres(1) = 1.0;
      M = dr.PointDroite();
    }
    else
      Erreur_dimension(*this, dim, indic, "ElContact::RecupInfo(..");
  }
  phi = B->Phi();
  return resu;
}
