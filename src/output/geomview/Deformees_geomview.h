#ifndef DEFORMEES_GEOMVIEW_H
#define DEFORMEES_GEOMVIEW_H

// Order "de" of the geomview output: the chosen meshes at the drawn increment, the
// displacement multiplied by the amplification, faces as an OFF object and edges as a
// SKEL object per mesh, into the main geomview file. No animation and nothing at
// increment 0. Options, dialogue and .CVisu block are those of the VRML form.

#include "output/vrml/Deformees_vrml.h"

class Deformees_geomview : public Deformees_vrml
{
 public:
  Deformees_geomview() = default;
  Deformees_geomview(const Deformees_geomview&) = default;
  Deformees_geomview& operator=(const Deformees_geomview&) = default;
  ~Deformees_geomview() override = default;

  // Active only; with the animation flag or at increment 0 a console notice and nothing
  // drawn. Node numbers are not drawn: a console notice says so.
  void ExeOrdre(ParaGlob*, const Tableau<int>& tab_mail, LesMaillages* lesMail, bool, LesReferences*,
                LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*,
                UtilLecture& entreePrinc, EnumTypeIncre, int incre, bool animation,
                const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&) override;
};

#endif
