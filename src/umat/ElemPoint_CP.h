#ifndef ELEMPOINT_CP_H
#define ELEMPOINT_CP_H

// The point element of the UMAT service with two-dimensional tensors (kind POINT_CP,
// plane stress): the same element as ElemPoint on a kind record of its own.

#include "umat/ElemPoint.h"

class ElemPoint_CP : public ElemPoint
{
 public:
  // Builder of the kind POINT_CP.
  class ConstrucElemPoint_CP : public Element::ConstrucElement
  {
   public:
    void Enregistre();
    Element* NouvelElement(int num_maillage, int num_elt) override;
    bool Element_possible() override { return true; }
  };

  static UneFois unefois_CP;
  static ConstrucElemPoint_CP construcElemPoint_CP;

  ElemPoint_CP();
  ElemPoint_CP(int num_maillage, int num_elt);
  ElemPoint_CP(const ElemPoint_CP& a) = default;
  ElemPoint_CP& operator=(const ElemPoint_CP&) = delete;
  ~ElemPoint_CP() override = default;

  Element* Nevez_copie() const override { return new ElemPoint_CP(*this); }
  int Dim_sig_eps() const override { return 2; }
  void InitialisationUmatAbaqus() override { InitialisationUmatAbaqus_interne(2); }
  // The pointers of the request in progress of the kind POINT_CP.
  static IncreElemPtint& IncreElemPtint_encours_CP();
  // Reads the next request into the record of the kind POINT_CP; false at the end of the service.
  static bool Lecture_Abaqus(bool sans_transfert);
};

#endif
