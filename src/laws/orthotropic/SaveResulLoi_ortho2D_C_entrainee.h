#ifndef SAVERESULLOI_ORTHO2D_C_ENTRAINEE_H
#define SAVERESULLOI_ORTHO2D_C_ENTRAINEE_H

// The record of one integration point of the plane-stress orthotropic law: the carried
// material frame of two vectors in the surface, the strain across the thickness at t+dt
// and t, and, when the law keeps them (sortie_post), the strain and the stress in the
// frame and the seven moduli of the last computation (present together or absent together).
//
// Restart: "\n S_Ortho_2D_C  ", the frame's text (RepereAnisotrope), then " addi: 0 " or
// " addi: 1 " (cas 2: "\n addi: ...") and, with 1, "\n eps_loc_HH: " tensor,
// "\n sig_loc_HH: " tensor, "\n para_loi: " Vecteur " ". The thickness strains are not
// part of the record.

#include <iosfwd>

#include "containers/PtrCopie.h"
#include "laws/orthotropic/SaveResulOrtho.h"
#include "tensors/ordre2/Tenseur2HH.h"

class SaveResulLoi_ortho2D_C_entrainee : public SaveResulOrtho
{
 public:
  // No frame, no local records, zero thickness strains.
  SaveResulLoi_ortho2D_C_entrainee() : SaveResulOrtho(2) {}
  SaveResulLoi_ortho2D_C_entrainee(const SaveResulLoi_ortho2D_C_entrainee&) = default;

  SaveResul* Nevez_SaveResul() const override { return new SaveResulLoi_ortho2D_C_entrainee(*this); }
  // Deep copy from a record of the same kind (another kind stops the run).
  SaveResul& operator=(const SaveResul& a) override;
  SaveResulLoi_ortho2D_C_entrainee& operator=(const SaveResulLoi_ortho2D_C_entrainee& a)
  {
    operator=(static_cast<const SaveResul&>(a));
    return *this;
  }
  void Lecture_base_info(std::istream& ent, int cas) override;
  void Ecriture_base_info(std::ostream& sort, int cas) override;
  void TdtversT() override
  {
    SaveResulOrtho::TdtversT();
    eps33_t = eps33_tdt;
  }
  void TversTdt() override
  {
    SaveResulOrtho::TversTdt();
    eps33_tdt = eps33_t;
  }
  void Affiche() const override;
  // Both matrices 2 x 2 (else a stop): the frame (see RepereAnisotrope::ChBase) and the
  // local tensors, gamma A gamma^T; the thickness strains are left.
  void ChBase_des_grandeurs(const Mat_pleine& beta, const Mat_pleine& gamma) override;
  // Takes the first two vectors of a block of the frame name of loi (a
  // Loi_ortho2D_C_entrainee; any other law leaves the record unchanged).
  void Complete_SaveResul(const BlocGen& bloc, const Tableau<Coordonnee>& tab_coor,
                          const Loi_comp_abstraite* loi) override;
  // Nothing to prepare.
  void Init_debut_calcul() {}

  // Creates the three local records (zero) when absent; deletes them.
  void Cree_locaux();
  void Supprime_locaux();
  bool Avec_locaux() const { return static_cast<bool>(eps_loc_HH); }

  // repere: initial and carried frames (two vectors); para_loi: E1 E2 E3 nu12 nu13 nu23 G12 used
  PtrCopie<Tenseur2HH> eps_loc_HH;  // strain in the carried frame; owned, may be null
  PtrCopie<Tenseur2HH> sig_loc_HH;  // stress in the carried frame; owned, may be null
  double eps33_tdt = 0.;            // strain across the thickness at t+dt
  double eps33_t = 0.;              // the same at t
};

#endif
