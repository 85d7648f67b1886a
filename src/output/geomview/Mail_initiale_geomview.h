#ifndef MAIL_INITIALE_GEOMVIEW_H
#define MAIL_INITIALE_GEOMVIEW_H

// Order "mi" of the geomview output: the chosen meshes in their initial configuration,
// faces as an OFF object and edges as a SKEL object per mesh, into the main geomview
// file, at increment 0. Options, dialogue and .CVisu block are those of the VRML form.

#include "output/vrml/Mail_initiale_vrml.h"

class Mail_initiale_geomview : public Mail_initiale_vrml
{
 public:
  Mail_initiale_geomview() = default;
  Mail_initiale_geomview(const Mail_initiale_geomview&) = default;
  Mail_initiale_geomview& operator=(const Mail_initiale_geomview&) = default;
  ~Mail_initiale_geomview() override = default;

  // Active and at increment 0 only: each mesh of tab_mail in turn, then an end of line.
  // Node numbers are not drawn: a console notice says so.
  void ExeOrdre(ParaGlob*, const Tableau<int>& tab_mail, LesMaillages* lesMail, bool, LesReferences*,
                LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*,
                UtilLecture& entreePrinc, EnumTypeIncre, int incre, bool,
                const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&) override;
};

#endif
