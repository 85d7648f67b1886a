/*
 * Extends the thickness-integrated strain object to plane beams by adding one step to a point
 * selection: the second derivatives of the mid-line functions go to the metric after the data
 * published by the base class. The metric is checked at construction and kept as a typed pointer
 * beside the base's own. Moves to a point end in AppliquePtInteg, so the extra data is passed in
 * that one place.
 */
#include "kinematics/DeformationP2D.h"

#include <iostream>

#include "frame/Sortie.h"
#include "kinematics/Met_Pout2D.h"

namespace {

Met_Pout2D* Metrique_Pout2D(Met_abstraite& met)
{
  Met_Pout2D* m = dynamic_cast<Met_Pout2D*>(&met);
  if (m == nullptr)
  {
    std::cout << "\n erreur, la metrique associee doit etre de type Met_Pout2D "
              << "\n DeformationP2D::DeformationP2D(..\n";
    Sortie(1);
  }
  return m;
}

void Refus(const char* signature)
{
  std::cout << "\n erreur , l operateur d affectation a utiliser  doit etre celui explicite "
            << " de la classe DeformationP2D \n" << signature;
  Sortie(1);
}

}  // namespace

DeformationP2D::DeformationP2D(Met_abstraite& met, Tableau<Noeud*>& tabn, const Tableau<Mat_pleine>& tDphiH,
                               const Tableau<Vecteur>& tPhiH, const Tableau<Mat_pleine>& tDphi,
                               const Tableau<Vecteur>& tPhi, const Tableau<Vecteur>& tD2phi)
  : DeformationPP(met, tabn, tDphiH, tPhiH, tDphi, tPhi), tabD2phi(&tD2phi),
    metPout2D(Metrique_Pout2D(met))
{
}

DeformationP2D::DeformationP2D(const DeformationP2D& a)
  : DeformationPP(a), tabD2phi(a.tabD2phi), metPout2D(a.metPout2D)
{
}

Deformation& DeformationP2D::operator=(const Deformation&)
{
  Refus(" Deformation& DeformationP2D::operator= (const Deformation& def) \n");
  return *this;
}

DeformationPP& DeformationP2D::operator=(const DeformationPP&)
{
  Refus(" DeformationPP& DeformationP2D::operator= (const DeformationPP& def) \n");
  return *this;
}

DeformationP2D& DeformationP2D::operator=(const DeformationP2D& a)
{
  if (this == &a) return *this;
  tabD2phi = a.tabD2phi;
  metPout2D = a.metPout2D;
  // The qualified name is needed: a plain assignment from a would pick this same operator again.
  DeformationPP::operator=(a);
  return *this;
}

DeformationP2D* DeformationP2D::Nevez_deformation(Tableau<Noeud*>& tab) const
{
  DeformationP2D* d = new DeformationP2D(*this);
  d->PointeurTableauNoeud(tab);
  return d;
}

void DeformationP2D::ChangeNumIntegSH(int numSurf, int numEp)
{
  DeformationPP::ChangeNumIntegSH(numSurf, numEp);
}

void DeformationP2D::AppliquePtInteg()
{
  // The base goes first because it stops when no thickness coordinate was given. The second
  // derivatives depend on numInteg alone, so a move through the thickness hands over the same
  // vector again.
  DeformationPP::AppliquePtInteg();
  metPout2D->DeriveeSeconde((*tabD2phi)(numInteg));
}
