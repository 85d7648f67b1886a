#ifndef SAVERESULLOI_ORTHO_ELAS3D_H
#define SAVERESULLOI_ORTHO_ELAS3D_H

// The record of one integration point of the 3D orthotropic elastic law: the carried
// material frame, and, when the law keeps them (sortie_post), the strain and the stress
// in that frame and the nine moduli of the last computation (present together or absent
// together).
//
// Restart: "\n S_Ortho_3D  ", the frame's text (RepereAnisotrope), then " addi: 0 " or
// " addi: 1 " (cas 2: "\n addi: ...") and, with 1, "\n eps_loc_HH: " tensor,
// "\n sig_loc_HH: " tensor, "\n para_loi: " Vecteur " ".

#include <iosfwd>

#include "containers/PtrCopie.h"
#include "laws/orthotropic/SaveResulOrtho.h"
#include "tensors/ordre2/Tenseur3HH.h"

class SaveResulLoi_ortho_elas3D : public SaveResulOrtho
{
 public:
  // No frame, no local records.
  SaveResulLoi_ortho_elas3D() = default;
  SaveResulLoi_ortho_elas3D(const SaveResulLoi_ortho_elas3D&) = default;

  SaveResul* Nevez_SaveResul() const override { return new SaveResulLoi_ortho_elas3D(*this); }
  // Deep copy from a record of the same kind (another kind stops the run).
  SaveResul& operator=(const SaveResul& a) override;
  SaveResulLoi_ortho_elas3D& operator=(const SaveResulLoi_ortho_elas3D& a)
  {
    operator=(static_cast<const SaveResul&>(a));
    return *this;
  }
  void Lecture_base_info(std::istream& ent, int cas) override;
  void Ecriture_base_info(std::ostream& sort, int cas) override;
  void Affiche() const override;
  // The frame (see RepereAnisotrope::ChBase) and the local tensors, gamma A gamma^T.
  void ChBase_des_grandeurs(const Mat_pleine& beta, const Mat_pleine& gamma) override;
  // Takes the frame of a block of the frame name of loi (a Loi_ortho_elas3D; any other
  // law leaves the record unchanged).
  void Complete_SaveResul(const BlocGen& bloc, const Tableau<Coordonnee>& tab_coor,
                          const Loi_comp_abstraite* loi) override;
  // Nothing to prepare.
  void Init_debut_calcul() {}

  // Creates the three local records (zero) when absent; deletes them.
  void Cree_locaux();
  void Supprime_locaux();
  bool Avec_locaux() const { return static_cast<bool>(eps_loc_HH); }

  // repere: initial and carried frames; para_loi: E1 E2 E3 nu12 nu13 nu23 G12 G13 G23 used
  PtrCopie<Tenseur3HH> eps_loc_HH;  // strain in the carried frame; owned, may be null
  PtrCopie<Tenseur3HH> sig_loc_HH;  // stress in the carried frame; owned, may be null
};

#endif
