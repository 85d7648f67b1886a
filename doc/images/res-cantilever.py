"""Picture of the cantilever example (examples/cantilever) in Gmsh: the deformed shape
(displacements x 100) coloured by the von Mises stress, at the last increment.

Usage, from the top of the source tree (a display is needed; xvfb-run gives one):
    xvfb-run -a /usr/bin/python3 doc/images/res-cantilever.py [path of KVpp]
It runs KVpp on a copy of examples/cantilever in a temporary folder, then writes
doc/images/res-cantilever.png beside this script."""
import os
import shutil
import subprocess
import sys
import tempfile

import gmsh

ICI = os.path.dirname(os.path.abspath(__file__))
RACINE = os.path.dirname(os.path.dirname(ICI))
KVPP = sys.argv[1] if len(sys.argv) > 1 else os.path.join(RACINE, "build-release", "KVpp")
SORTIE = os.path.join(ICI, "res-cantilever.png")

rep = tempfile.mkdtemp(prefix="res-cantilever-")
for f in ("poutre.info", "poutre.kor", "poutre.lis", "poutre.CVisu"):
    shutil.copy(os.path.join(RACINE, "examples", "cantilever", f), rep)
subprocess.run([KVPP, "-f", "poutre"], cwd=rep, stdin=subprocess.DEVNULL,
               stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT, check=True)

gmsh.initialize()
gmsh.option.setNumber("General.Terminal", 0)
gmsh.open(os.path.join(rep, "poutre_Gmsh.msh"))
gmsh.merge(os.path.join(rep, "poutre_Gmsh", "poutre_deplace_Gmsh.pos"))
gmsh.merge(os.path.join(rep, "poutre_Gmsh", "poutre_contrainte_mises_pti_Gmsh.pos"))
vues = gmsh.view.getTags()
noms = {gmsh.option.getString("View[%d].Name" % gmsh.view.getIndex(t)): gmsh.view.getIndex(t) for t in vues}
dep, mises = noms["deplace"], noms["contrainte_mises"]
n = int(gmsh.option.getNumber("View[%d].NbTimeStep" % dep))
# the displacement view drawn as a deformed shape, coloured by the Mises view
gmsh.option.setNumber("View[%d].VectorType" % dep, 5)
gmsh.option.setNumber("View[%d].DisplacementFactor" % dep, 100)
gmsh.option.setNumber("View[%d].ExternalView" % dep, mises)
gmsh.option.setNumber("View[%d].TimeStep" % dep, n - 1)
gmsh.option.setNumber("View[%d].TimeStep" % mises, n - 1)
gmsh.option.setNumber("View[%d].Visible" % mises, 0)
gmsh.option.setString("View[%d].Name" % dep, "contrainte_mises (MPa), deformee x 100")
gmsh.option.setNumber("View[%d].ShowElement" % dep, 1)
gmsh.option.setNumber("View[%d].ShowTime" % dep, 0)
gmsh.option.setNumber("View[%d].ShowTime" % mises, 0)
gmsh.option.setNumber("Mesh.SurfaceEdges", 0)
gmsh.option.setNumber("Mesh.VolumeEdges", 0)
gmsh.option.setNumber("General.Trackball", 0)
gmsh.option.setNumber("General.RotationX", -80)
gmsh.option.setNumber("General.RotationY", 0)
gmsh.option.setNumber("General.RotationZ", -15)
gmsh.option.setNumber("General.GraphicsWidth", 900)
gmsh.option.setNumber("General.GraphicsHeight", 450)
gmsh.fltk.initialize()
gmsh.write(SORTIE)
gmsh.finalize()
shutil.rmtree(rep, True)
print(SORTIE)
