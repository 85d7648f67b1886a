// Point stresses at t in the absolute frame, for the stress tables of the output.

#include "elements/ElemMeca.h"

#include <memory>

#include "containers/Tableau2.h"
#include "enums/Enum_ddl.h"
#include "enums/Enum_variable_metrique.h"
#include "frame/ParaGlob.h"
#include "geometry/Vecteur.h"
#include "kinematics/Deformation.h"
#include "kinematics/Met_abstraite.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/TenseurHH.h"

// Turns the point stresses at t, held on the local base, into one vector of absolute components
// per integration point. Each pass selects a point, has the metric computed there, projects the
// stress into a shared work tensor and copies its components out in the order given by
// OrdreContrainteR. The metric variables are declared when premier is true, so that call has to
// come first.
void ElemMeca::ContraintesEnAbsolues(bool premier, Tableau<TenseurHH*>& tabSig, Tableau<Vecteur>& tabVec)
{
  if (premier)
  {
    Tableau<Enum_variable_metrique> tab(7);
    tab(1) = igiB_0;
    tab(2) = igiB_t;
    tab(3) = igijBB_0;
    tab(4) = igijBB_t;
    tab(5) = igijHH_t;
    tab(6) = id_giB_t;
    tab(7) = id_gijBB_t;
    metrique->PlusInitVariables(tab);
  }
  const int nbcomp = ParaGlob::NbCompTens();
  const Tableau2<int>& ordre = OrdreContrainteR(nbcomp);
  const int nbpti = tabSig.Taille();
  if (tabVec.Taille() != nbpti) tabVec.Change_taille(nbpti);
  for (int p = 1; p <= nbpti; ++p)
    if (tabVec(p).Taille() != nbcomp) tabVec(p).Change_taille(nbcomp);
  // work tensor kept from call to call (one element at a time)
  static std::unique_ptr<TenseurHH> travail;
  const int dim = ParaGlob::Dimension();
  // Rebuilt only when the space dimension changes, which spares an allocation per call.
  if (!travail || travail->Dimension() != dim) travail.reset(NevezTenseurHH(dim, 0.));
  TenseurHH& sigHH = *travail;
  deformation->PremierPtInteg();
  for (int p = 1; p <= nbpti && deformation->DernierPtInteg(); ++p)
  {
    deformation->ChangeNumInteg(p);
    // Must follow ChangeNumInteg, so that giB_t belongs to point p.
    const Met_abstraite::Expli& ex = deformation->Cal_explicit_t(true);
    tabSig(p)->BaseAbsolue(sigHH, *ex.giB_t);
    for (int k = 1; k <= nbcomp; ++k) tabVec(p)(k) = sigHH(ordre(k, 1), ordre(k, 2));
    deformation->NevezPtInteg();
  }
  LibereTenseur();
}
