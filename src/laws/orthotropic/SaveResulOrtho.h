#ifndef SAVERESULORTHO_H
#define SAVERESULORTHO_H

// What the point records of the orthotropic laws share: the carried material frame, the
// moduli of the last computation (a local record, present with the law's other local
// records), and the parts of their restart text and printing about them.
//
// Restart of a record: its key, the frame's text (RepereAnisotrope), then " addi: 0 " or
// " addi: 1 " (cas 2: "\n addi: ..."); with 1 the law's local tensors, then
// "\n para_loi: " Vecteur " ".

#include <iosfwd>
#include <string>

#include "containers/PtrCopie.h"
#include "geometry/Vecteur.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "laws/orthotropic/RepereAnisotrope.h"

class SaveResulOrtho : public Loi_comp_abstraite::SaveResul
{
 public:
  void TdtversT() override { repere.TdtversT(); }
  void TversTdt() override { repere.TversTdt(); }

  RepereAnisotrope repere;     // initial and carried frames
  PtrCopie<Vecteur> para_loi;  // the moduli used; owned, may be null

 protected:
  // A frame of nb_vecteurs vectors, no local records.
  explicit SaveResulOrtho(int nb_vecteurs = 3) : repere(nb_vecteurs) {}
  SaveResulOrtho(const SaveResulOrtho&) = default;
  // Copies the frame and the moduli of s.
  void Copie_repere(const SaveResulOrtho& s)
  {
    repere = s.repere;
    para_loi = s.para_loi;
  }

  // Checks cas (classe: the name in the message), sets the restart precision (the former
  // one is returned), writes cle, the frame and the flag of the local records.
  std::streamsize Ecriture_repere(std::ostream& sort, int cas, const char* cle, const char* classe,
                                  bool avec_locaux) const;
  // "\n para_loi: " and the moduli.
  void Ecriture_para_loi(std::ostream& sort) const;
  // Reads and checks the key cle and cas, then reads the frame.
  void Lecture_repere(std::istream& ent, int cas, const char* cle, const char* classe);
  // Reads the flag of the local records: true when they follow.
  static bool Lecture_addi(std::istream& ent, const char* classe);
  // Reads the moduli, which must be nb; verif_flot: a failed stream stops too.
  void Lecture_para_loi(std::istream& ent, int nb, const char* classe, bool verif_flot);
  // A label word then the tensor.
  template <class T>
  static void Lit_tenseur(std::istream& ent, T& t)
  {
    std::string mot;
    ent >> mot;
    t.Lecture(ent);
  }
  // The moduli as Affiche prints them (nb of them), when present.
  void Affiche_para_loi(int nb) const;
};

#endif
