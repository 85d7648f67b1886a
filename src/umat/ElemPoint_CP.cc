/*
 * Runs the ElemPoint code on a kind record of its own, unefois_CP, with tensor dimension 2. The
 * constructors and the request reading hand that record to the base class, so the requests of the
 * two kinds stay apart.
 */
#include "umat/ElemPoint_CP.h"

#include "frame/Verif.h"

ElemPoint::UneFois ElemPoint_CP::unefois_CP;
ElemPoint_CP::ConstrucElemPoint_CP ElemPoint_CP::construcElemPoint_CP;

void ElemPoint_CP::ConstrucElemPoint_CP::Enregistre()
{
  Element::Enregistre_type(Element::NouvelleTypeElement(POINT_CP, CONSTANT, MECA_SOLIDE_DEFORMABLE, this, ""),
                           "ElemPoint_CP ");
}

Element* ElemPoint_CP::ConstrucElemPoint_CP::NouvelElement(int num_maillage, int num_elt)
{
  return new ElemPoint_CP(num_maillage, num_elt);
}

ElemPoint_CP::ElemPoint_CP() : ElemPoint(unefois_CP, POINT_CP, 2) {}

ElemPoint_CP::ElemPoint_CP(int num_maillage, int num_elt) : ElemPoint(unefois_CP, POINT_CP, num_maillage, num_elt, 2)
{
}

ElemPoint::IncreElemPtint& ElemPoint_CP::IncreElemPtint_encours_CP()
{
  // doCo stays null until an element of the kind is initialised, and the returned reference points
  // inside it.
  KV_VERIF(unefois_CP.doCo != nullptr, "\n erreur: aucun element POINT_CP n'a ete initialise "
                                           << "\n ElemPoint_CP::IncreElemPtint_encours_CP()");
  return unefois_CP.doCo->encours;
}

bool ElemPoint_CP::Lecture_Abaqus(bool sans_transfert) { return Lecture_genre(unefois_CP, "POINT_CP", sans_transfert); }
